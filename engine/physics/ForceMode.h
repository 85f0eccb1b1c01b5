#pragma once
// How a force passed to a rigid body is applied. With m the body's mass and dt the fixed step:
//   Force          - continuous, mass-dependent:   velocity change = F / m * dt at the next step.
//   Acceleration   - continuous, mass-independent: velocity change = F * dt at the next step.
//   Impulse        - instant, mass-dependent:      velocity change = F / m now.
//   VelocityChange - instant, mass-independent:    velocity change = F now.
// Torques follow the same rules with the inertia tensor in place of the mass.

#include "engine/core/EnumInfo.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
ENGINE_DECLARE_ENUM(ForceMode);

}  // namespace engine
