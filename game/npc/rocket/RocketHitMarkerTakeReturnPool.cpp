/*
 * Lets the base pool add each marker first, then hides it if the content asks for that, so a taker
 * must activate the marker itself.
 */
#include "game/npc/rocket/RocketHitMarkerTakeReturnPool.h"

#include "engine/core/GameObject.h"

ENGINE_REGISTER(RocketHitMarkerTakeReturnPool, "RocketHitMarkerTakeReturnPool") {
    r.Field("disableObjectsOnAdding", &RocketHitMarkerTakeReturnPool::disableObjectsOnAdding);
}

void RocketHitMarkerTakeReturnPool::OnObjectAddedToPool(RocketHitMarker* poolObject) {
    TakeReturnPool<RocketHitMarker>::OnObjectAddedToPool(poolObject);
    if (disableObjectsOnAdding && poolObject) poolObject->gameObject()->SetActive(false);
}
