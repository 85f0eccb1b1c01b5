/*
 * Connects a motion to its applier on Awake and gives derived motions a shared lookup for the
 * equipped weapon's animation data.
 */
#include "game/player/kit/Motion.h"

#include "game/player/kit/InventoryBehaviour.h"
#include "game/player/kit/ItemAnimationDataBehaviour.h"
#include "game/player/kit/MotionApplier.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace Vellorin::Skelvane {

void Motion::Awake() {
    // An applier set beforehand wins over the one on this object. With neither, the motion stays
    // unsubscribed and no applier ticks it.
    if (!motionApplier) motionApplier = GetComponent<MotionApplier>();
    if (motionApplier) motionApplier->Subscribe(this);
}

ItemAnimationDataBehaviour* Motion::GetEquippedItemAnimationData(InventoryBehaviour& inventory) {
    WeaponBehaviour* weapon = inventory.GetEquipped();
    return weapon ? weapon->GetComponent<ItemAnimationDataBehaviour>() : nullptr;
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::Motion, "Vellorin.Skelvane.Motion") {
    r.Field("alpha", &Vellorin::Skelvane::Motion::alpha);
    r.Field("motionApplier", &Vellorin::Skelvane::Motion::motionApplier);
}
