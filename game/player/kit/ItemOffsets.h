/*
 * Stores five pairs of location and rotation as plain data and returns them through const getters.
 * Nothing here blends or picks between the pairs; that is left to whoever reads them.
 */
#pragma once
// A weapon's resting offsets per stance, plus the offset blended in by the animator's action weight.
// Locations are in metres, rotations in Euler degrees.

#include "engine/core/ScriptableObject.h"
#include "engine/math/Vector3.h"

namespace Vellorin::Skelvane {

// Being a ScriptableObject, it is a data object that components refer to, as ItemAnimationData
// does, so weapons pointing at the same one share its values.
class ItemOffsets : public engine::ScriptableObject {
    ENGINE_CLASS(ItemOffsets, engine::ScriptableObject)

  public:
    engine::Vector3 standingLocation;
    engine::Vector3 standingRotation;
    engine::Vector3 aimingLocation;
    engine::Vector3 aimingRotation;
    engine::Vector3 runningLocation;
    engine::Vector3 runningRotation;
    engine::Vector3 crouchingLocation;
    engine::Vector3 crouchingRotation;
    engine::Vector3 actionLocation;
    engine::Vector3 actionRotation;

    // The getters return copies, so changing a returned vector leaves the stored offset untouched.
    engine::Vector3 StandingLocation() const { return standingLocation; }
    engine::Vector3 StandingRotation() const { return standingRotation; }
    engine::Vector3 AimingLocation() const { return aimingLocation; }
    engine::Vector3 AimingRotation() const { return aimingRotation; }
    engine::Vector3 RunningLocation() const { return runningLocation; }
    engine::Vector3 RunningRotation() const { return runningRotation; }
    engine::Vector3 CrouchingLocation() const { return crouchingLocation; }
    engine::Vector3 CrouchingRotation() const { return crouchingRotation; }
    engine::Vector3 ActionLocation() const { return actionLocation; }
    engine::Vector3 ActionRotation() const { return actionRotation; }
};

}  // namespace Vellorin::Skelvane
