/*
 * Passes the pickup event of one level object on to the trigger's activation.
 */
#include "game/modes/missions/WeaponPickUpTrigger.h"

namespace MyMissions {

ENGINE_REGISTER(WeaponPickUpTrigger, "MyMissions.WeaponPickUpTrigger") {
    r.Field("weaponPickable", &WeaponPickUpTrigger::weaponPickable);
}

void WeaponPickUpTrigger::Init() {
    // A null result leaves nothing to subscribe to, so this trigger then never activates from
    // here.
    if (WeaponPickable* pickable = Watched(weaponPickable, "weaponPickable"))
        pickable->OnPickedUpEvent.Subscribe(this, [this] { Activate(); });
}

}  // namespace MyMissions
