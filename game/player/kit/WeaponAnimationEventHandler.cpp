/*
 * Looks up the weapon on its own object once at creation and forwards each casing event to it;
 * without a weapon the event is ignored.
 */
#include "game/player/kit/WeaponAnimationEventHandler.h"

namespace Vellorin::Skelvane {

void WeaponAnimationEventHandler::Awake() {
    weapon = GetComponent<WeaponBehaviour>();
}

void WeaponAnimationEventHandler::OnEjectCasing() {
    if (weapon) weapon->EjectCasing();
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::WeaponAnimationEventHandler,
                "Vellorin.Skelvane.WeaponAnimationEventHandler") {
    r.Handler("OnEjectCasing", &Vellorin::Skelvane::WeaponAnimationEventHandler::OnEjectCasing);
}
