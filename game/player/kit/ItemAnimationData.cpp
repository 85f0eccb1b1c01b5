/*
 * Registers the weapon's feel data component: five references to separate data objects, each under
 * a string equal to its member's name.
 */
#include "game/player/kit/ItemAnimationData.h"

ENGINE_REGISTER(Vellorin::Skelvane::ItemAnimationData, "Vellorin.Skelvane.ItemAnimationData") {
    using Vellorin::Skelvane::ItemAnimationData;
    r.Field("itemOffsets", &ItemAnimationData::itemOffsets);
    r.Field("lowerData", &ItemAnimationData::lowerData);
    r.Field("leaningData", &ItemAnimationData::leaningData);
    r.Field("cameraRecoilData", &ItemAnimationData::cameraRecoilData);
    r.Field("weaponRecoilData", &ItemAnimationData::weaponRecoilData);
}
