#pragma once
// The abstract per-weapon feel data: offsets, lowering, leaning and recoil that the kit's motions apply to
// the equipped weapon. `ItemAnimationData` is its one concrete class.

#include "engine/core/Behaviour.h"
#include "game/player/kit/MotionType.h"

namespace Vellorin::Skelvane {

class ItemOffsets;
class LeaningData;
class LowerData;
class RecoilData;

class ItemAnimationDataBehaviour : public engine::Behaviour {
    ENGINE_CLASS(ItemAnimationDataBehaviour, engine::Behaviour)

  public:
    virtual RecoilData* GetCameraRecoilData() = 0;
    virtual RecoilData* GetWeaponRecoilData() = 0;
    // The weapon's recoil for `Item`, the camera's for anything else.
    virtual RecoilData* GetRecoilData(MotionType motionType) = 0;
    virtual LowerData* GetLowerData() = 0;
    virtual LeaningData* GetLeaningData() = 0;
    virtual ItemOffsets* GetItemOffsets() = 0;
};

}  // namespace Vellorin::Skelvane
