/*
 * Looks for a pickup on the entering collider's own object and collects it only if this object's
 * exact class is the one the pickup accepts.
 */
#include "game/player/weapons/BasicPickUpHandler.h"

#include "engine/physics/Collider.h"
#include "game/player/weapons/PickableFor.h"

ENGINE_REGISTER(BasicPickUpHandler, "BasicPickUpHandler") {}

void BasicPickUpHandler::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    auto* pickable = other->GetComponent<PickableFor<BasicPickUpHandler>>();
    if (pickable && pickable->CanBePickedUpBy(GetClass())) pickable->PickUp();
}
