/*
 * Uses weaponPickable as the lock that admits one pickup at a time. It is not cleared here: the
 * reference goes empty when the pickup is destroyed, and only then is another one accepted.
 */
#include "game/player/weapons/WeaponPickUpHandler.h"

#include "engine/physics/Collider.h"
#include "game/player/controllers/PlayerController.h"

ENGINE_REGISTER(WeaponPickUpHandler, "WeaponPickUpHandler") {
    r.Field("_pickupTag", &WeaponPickUpHandler::_pickupTag);
}

void WeaponPickUpHandler::OnTriggerEnter(engine::Collider* other) {
    if (weaponPickable || !other || !other->CompareTag(_pickupTag)) return;
    WeaponPickable* pickable = other->GetComponent<WeaponPickable>();
    if (!pickable) return;
    weaponPickable = pickable;
    // Subscribing has to come first: a pickup without an ad raises the event inside the OnPickedUp
    // call below, and the weapon would be missed.
    _subscription = pickable->OnPickedUpEvent.Subscribe(this, [this] { OnPickedUp(); });
    pickable->OnPickedUp();
}

void WeaponPickUpHandler::OnPickedUp() {
    WeaponPickable* pickable = weaponPickable.get();
    if (!pickable) return;
    if (_subscription) pickable->OnPickedUpEvent.Unsubscribe(*_subscription);
    _subscription.reset();
    PlayerController* player = PlayerController::Instance.get();
    if (!player) return;
    player->EquipWeapon(pickable->Info());
    player->ShowWeapon();
}
