#pragma once
// The tuning of a damped spring: how stiff it is, how strongly it is damped, the mass it moves and how
// fast its clock runs relative to game time.

#include "engine/core/Registration.h"

namespace Vellorin::Skelvane {

struct SpringSettings {
    ENGINE_RECORD(SpringSettings)

    float damping = 15.0f;
    float stiffness = 150.0f;
    float mass = 1.0f;
    float speed = 1.0f;

    // The settings the feel data starts from.
    static SpringSettings Default() { return {}; }
};

}  // namespace Vellorin::Skelvane
