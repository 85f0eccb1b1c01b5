#pragma once
// The two hooks through which the world decides which pairs Bullet looks at: the broad-phase filter
// (layers, body kinds, a body's own colliders) and the dispatcher (pairs of colliders told to ignore
// each other, checked every step so that switching it needs no broad-phase update).

#include "engine/physics/detail/WorldImpl.h"

namespace engine::detail {

class WorldOverlapFilter : public btOverlapFilterCallback {
  public:
    explicit WorldOverlapFilter(const WorldImpl& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return world_.ObjectsMayPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                     static_cast<const btCollisionObject*>(p1->m_clientObject));
    }

  private:
    const WorldImpl& world_;
};

class WorldDispatcher : public btCollisionDispatcher {
  public:
    WorldDispatcher(btCollisionConfiguration* config, const WorldImpl& world)
        : btCollisionDispatcher(config), world_(world) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!btCollisionDispatcher::needsCollision(a, b)) return false;
        if (world_.ignoredPairs.empty()) return true;
        // Bodies with several solid colliders are checked child by child in the compound filter.
        const ColliderId ca = world_.SoleCollider(a);
        const ColliderId cb = world_.SoleCollider(b);
        return !ca || !cb || !world_.PairIgnored(ca, cb);
    }

  private:
    const WorldImpl& world_;
};

}  // namespace engine::detail
