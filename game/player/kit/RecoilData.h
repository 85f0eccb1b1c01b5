#pragma once
// Recoil curves over the shot count of a burst, for standing and for aiming, each with a multiplier.
// A weapon carries one for the camera and one for itself.

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "game/player/kit/ACurves.h"

namespace Vellorin::Skelvane {

class RecoilData : public engine::ScriptableObject {
    ENGINE_CLASS(RecoilData, engine::ScriptableObject)

  public:
    float standingStateMultiplier = 1.0f;
    engine::Ref<ACurves> standingState;
    float aimingStateMultiplier = 1.0f;
    engine::Ref<ACurves> aimingState;

    float StandingStateMultiplier() const { return standingStateMultiplier; }
    ACurves* StandingState() const { return standingState.get(); }
    float AimingStateMultiplier() const { return aimingStateMultiplier; }
    ACurves* AimingState() const { return aimingState.get(); }
};

}  // namespace Vellorin::Skelvane
