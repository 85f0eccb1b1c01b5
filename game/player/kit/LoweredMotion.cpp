/*
 * Drives two springs, one for position and one for rotation, between rest and the equipped
 * weapon's lowered offsets. Tick picks the targets from the lowering flag and caches the weapon's
 * data; the two getters then advance the springs with that data's settings, so Tick has to run
 * before them.
 */
#include "game/player/kit/LoweredMotion.h"

#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/InventoryBehaviour.h"
#include "game/player/kit/ItemAnimationDataBehaviour.h"
#include "game/player/kit/Log.h"
#include "game/player/kit/LowerWeapon.h"

namespace Vellorin::Skelvane {

using engine::Vector3;

void LoweredMotion::Tick() {
    if (!lowerWeapon || !characterBehaviour || !inventoryBehaviour) {
        Log::ReferenceError(this, gameObject());
        return;
    }
    ItemAnimationDataBehaviour* itemData = GetEquippedItemAnimationData(*inventoryBehaviour);
    if (!itemData) return;
    // Stored even when null, so the getters return zero for a weapon without lowering data. With
    // no item data at all, the return above keeps the previous data and targets.
    lowerData = itemData->GetLowerData();
    LowerData* data = lowerData.get();
    if (!data) return;

    const bool lowered = lowerWeapon->IsLowered();
    // A zero target brings the weapon back to rest through the same spring instead of snapping.
    loweredSpringLocation.UpdateEndValue(lowered ? data->LocationOffset() : Vector3::zero());
    loweredSpringRotation.UpdateEndValue(lowered ? data->RotationOffset() : Vector3::zero());
}

Vector3 LoweredMotion::GetLocation() {
    if (LowerData* data = lowerData.get()) return loweredSpringLocation.Evaluate(data->Interpolation());
    Log::ReferenceError(this, gameObject());
    return Vector3::zero();
}

Vector3 LoweredMotion::GetEulerAngles() {
    if (LowerData* data = lowerData.get()) return loweredSpringRotation.Evaluate(data->Interpolation());
    Log::ReferenceError(this, gameObject());
    return Vector3::zero();
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::LoweredMotion, "Vellorin.Skelvane.LoweredMotion") {
    using C = Vellorin::Skelvane::LoweredMotion;
    r.Field("lowerWeapon", &C::lowerWeapon);
    r.Field("characterBehaviour", &C::characterBehaviour);
    r.Field("inventoryBehaviour", &C::inventoryBehaviour);
}
