/*
 * Samples three curves at one shared time and packs them in list order: index 0 becomes x, 1
 * becomes y, 2 becomes z.
 */
#include "game/player/kit/AnimationCurveUtilities.h"

namespace Vellorin::Skelvane {

engine::Vector3 AnimationCurveUtilities::EvaluateCurves(const std::vector<engine::AnimationCurve>* curves,
                                                        float time) {
    // Null is tested first because the size is read through the pointer.
    if (!curves || curves->size() != 3) return engine::Vector3::zero();
    return {(*curves)[0].Evaluate(time), (*curves)[1].Evaluate(time), (*curves)[2].Evaluate(time)};
}

}  // namespace Vellorin::Skelvane
