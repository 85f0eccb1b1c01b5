#pragma once
// Evaluates an x, y, z curve triple as one vector.

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace Vellorin::Skelvane {

struct AnimationCurveUtilities {
    // The three curves at `time`; any other number of curves (a malformed set) gives zero.
    static engine::Vector3 EvaluateCurves(const std::vector<engine::AnimationCurve>* curves, float time);
    static engine::Vector3 EvaluateCurves(const std::vector<engine::AnimationCurve>& curves, float time) {
        return EvaluateCurves(&curves, time);
    }
};

}  // namespace Vellorin::Skelvane
