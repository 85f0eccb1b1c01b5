#pragma once
// A curve set for one procedural motion: an x, y, z curve triple for position and one for rotation
// (Euler degrees), each with a multiplier and the spring settings that follow it.

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/ScriptableObject.h"
#include "game/player/kit/SpringSettings.h"

namespace Vellorin::Skelvane {

class ACurves : public engine::ScriptableObject {
    ENGINE_CLASS(ACurves, engine::ScriptableObject)

  public:
    float locationMultiplier = 1.0f;
    SpringSettings locationSpring;
    // Exactly three curves (x, y, z) take effect; any other count evaluates to zero.
    std::vector<engine::AnimationCurve> locationCurves;
    float rotationMultiplier = 1.0f;
    SpringSettings rotationSpring;
    std::vector<engine::AnimationCurve> rotationCurves;

    float LocationMultiplier() const { return locationMultiplier; }
    const SpringSettings& LocationSpring() const { return locationSpring; }
    const std::vector<engine::AnimationCurve>& LocationCurves() const { return locationCurves; }
    float RotationMultiplier() const { return rotationMultiplier; }
    const SpringSettings& RotationSpring() const { return rotationSpring; }
    const std::vector<engine::AnimationCurve>& RotationCurves() const { return rotationCurves; }
};

}  // namespace Vellorin::Skelvane
