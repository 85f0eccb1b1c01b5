#pragma once
// The landing markers of a level, made up front and lent to rockets while they fly.

#include "game/core/pool/TakeReturnPool.h"
#include "game/npc/rocket/RocketHitMarker.h"

class RocketHitMarkerTakeReturnPool : public TakeReturnPool<RocketHitMarker> {
    ENGINE_CLASS(RocketHitMarkerTakeReturnPool, TakeReturnPool<RocketHitMarker>)

  public:
    // Content: hide each marker as the pool makes it.
    bool disableObjectsOnAdding = true;

  protected:
    void OnObjectAddedToPool(RocketHitMarker* poolObject) override;
};
