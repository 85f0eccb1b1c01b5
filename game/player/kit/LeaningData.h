#pragma once
// A weapon's leaning curves, evaluated over the animator's "Leaning Input" value: one set per motion type
// and per aiming state.

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "game/player/kit/ACurves.h"
#include "game/player/kit/MotionType.h"

namespace Vellorin::Skelvane {

class LeaningData : public engine::ScriptableObject {
    ENGINE_CLASS(LeaningData, engine::ScriptableObject)

  public:
    engine::Ref<ACurves> itemAiming;
    engine::Ref<ACurves> itemStanding;
    engine::Ref<ACurves> cameraAiming;
    engine::Ref<ACurves> cameraStanding;

    ACurves* ItemAiming() const { return itemAiming.get(); }
    ACurves* ItemStanding() const { return itemStanding.get(); }
    ACurves* CameraAiming() const { return cameraAiming.get(); }
    ACurves* CameraStanding() const { return cameraStanding.get(); }

    // The curves for the motion type and aiming state; an unknown type reads as the item's standing set.
    ACurves* GetCurves(MotionType motionType, bool aiming) const;
};

}  // namespace Vellorin::Skelvane
