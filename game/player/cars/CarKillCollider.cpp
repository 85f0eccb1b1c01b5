/*
 * Deals a car's collision damage at the moment a collider enters an armed volume.
 */
#include "game/player/cars/CarKillCollider.h"

#include "engine/physics/Collider.h"
#include "game/core/combat/DamageHandler.h"
#include "game/player/cars/DontTakeCarDamage.h"

ENGINE_REGISTER(CarKillCollider, "CarKillCollider") {
    r.Field("damage", &CarKillCollider::damage);
    r.Field("_isActive", &CarKillCollider::_isActive);
}

void CarKillCollider::OnTriggerEnter(engine::Collider* other) {
    if (!_isActive || !other) return;
    DamageHandler* handler = other->GetComponent<DamageHandler>();
    // The exemption mark is looked up on the damage handler's own object, so a mark on its parent
    // does not count.
    if (!handler || handler->GetComponent<DontTakeCarDamage>()) return;
    handler->TakeDamage(damage);
}
