#pragma once
// How one input axis sways the view: curves over the input value for position and rotation, each with a
// multiplier. Exactly three curves (x, y, z) take effect.

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Registration.h"

namespace Vellorin::Skelvane {

struct SwayDirection {
    ENGINE_RECORD(SwayDirection)

    float locationMultiplier = 0.0f;
    std::vector<engine::AnimationCurve> locationCurves;
    float rotationMultiplier = 0.0f;
    std::vector<engine::AnimationCurve> rotationCurves;
};

}  // namespace Vellorin::Skelvane
