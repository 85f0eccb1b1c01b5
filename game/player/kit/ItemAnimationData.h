/*
 * Holds references to a weapon's feel data and hands them out as plain pointers through the
 * abstract base's getters. The component computes nothing; its one decision is which of the two
 * recoil sets a motion type gets.
 */
#pragma once
// The feel data a weapon carries for the kit's motions: offsets per stance, lowering, leaning and recoil.

#include "engine/core/Ref.h"
#include "game/player/kit/ItemAnimationDataBehaviour.h"
#include "game/player/kit/ItemOffsets.h"
#include "game/player/kit/LeaningData.h"
#include "game/player/kit/LowerData.h"
#include "game/player/kit/RecoilData.h"

namespace Vellorin::Skelvane {

class ItemAnimationData : public ItemAnimationDataBehaviour {
    ENGINE_CLASS(ItemAnimationData, ItemAnimationDataBehaviour)

  public:
    // Any of these references may be unset, so callers of the getters must be ready for null.
    engine::Ref<ItemOffsets> itemOffsets;
    engine::Ref<LowerData> lowerData;
    engine::Ref<LeaningData> leaningData;
    engine::Ref<RecoilData> cameraRecoilData;
    engine::Ref<RecoilData> weaponRecoilData;

    RecoilData* GetCameraRecoilData() override { return cameraRecoilData.get(); }
    RecoilData* GetWeaponRecoilData() override { return weaponRecoilData.get(); }
    RecoilData* GetRecoilData(MotionType motionType) override {
        // MotionType::Item gets weaponRecoilData; every other value falls through to
        // cameraRecoilData.
        return motionType == MotionType::Item ? GetWeaponRecoilData() : GetCameraRecoilData();
    }
    LowerData* GetLowerData() override { return lowerData.get(); }
    LeaningData* GetLeaningData() override { return leaningData.get(); }
    ItemOffsets* GetItemOffsets() override { return itemOffsets.get(); }
};

}  // namespace Vellorin::Skelvane
