#pragma once
// Bullet result callbacks for our queries. Each applies the query filter twice: per object in the broad
// phase, and per collider once Bullet says which child of a rigid body was met.

#include <vector>

#include "engine/physics/detail/ShapeGeometry.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::detail {

// The collider a query result names: for a rigid body the compound child Bullet reports.
inline ColliderId ResultCollider(const WorldImpl& w, const btCollisionObject* o,
                                 const btCollisionWorld::LocalShapeInfo* info) {
    return w.ColliderOf(o, info ? info->m_triangleIndex : -1);
}

// The nearest ray hit, skipping convex colliders that contain the ray's origin.
struct ClosestRayCallback : btCollisionWorld::RayResultCallback {
    ClosestRayCallback(const WorldImpl& w, const QueryFilter& f, const btVector3& from)
        : w(w), f(f), from(from) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return w.ObjectPassesQuery(static_cast<const btCollisionObject*>(proxy->m_clientObject), f);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const ColliderId id = ResultCollider(w, r.m_collisionObject, r.m_localShapeInfo);
        if (!id || !w.ColliderPassesQuery(id, f) || r.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        const ColliderRecord& c = *w.colliders.Get(id);
        if (ShapeContainsPoint(c.desc.shape, w.ColliderWorldTransform(c), from)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        collider = id;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    const WorldImpl& w;
    const QueryFilter& f;
    btVector3 from;
    ColliderId collider;
    btVector3 normal{0, 0, 0};
};

// Every collider a ray meets, with the nearest hit of each.
struct AllRayCallback : btCollisionWorld::RayResultCallback {
    using Hit = RayHitRecord;
    AllRayCallback(const WorldImpl& w, const QueryFilter& f, const btVector3& from, std::vector<Hit>& hits)
        : w(w), f(f), from(from), hits(hits) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return w.ObjectPassesQuery(static_cast<const btCollisionObject*>(proxy->m_clientObject), f);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const ColliderId id = ResultCollider(w, r.m_collisionObject, r.m_localShapeInfo);
        if (!id || !w.ColliderPassesQuery(id, f)) return m_closestHitFraction;
        const ColliderRecord& c = *w.colliders.Get(id);
        if (ShapeContainsPoint(c.desc.shape, w.ColliderWorldTransform(c), from)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_collisionObject = r.m_collisionObject;
        for (Hit& h : hits) {
            if (h.collider == id) {
                if (r.m_hitFraction < h.fraction) h = {id, r.m_hitFraction, n};
                return m_closestHitFraction;
            }
        }
        hits.push_back({id, r.m_hitFraction, n});
        return m_closestHitFraction;
    }

    const WorldImpl& w;
    const QueryFilter& f;
    btVector3 from;
    std::vector<Hit>& hits;
};

// The nearest hit of a convex sweep. With rejectSeparating, contacts the shape is moving away from or
// sliding along are skipped (a controller resting on the floor may still walk sideways).
struct ClosestSweepCallback : btCollisionWorld::ConvexResultCallback {
    ClosestSweepCallback(const WorldImpl& w, const QueryFilter& f, const btVector3& direction,
                         bool rejectSeparating)
        : w(w), f(f), direction(direction), rejectSeparating(rejectSeparating) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return w.ObjectPassesQuery(o, f) && (f.hitTriggers || o->hasContactResponse());
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const ColliderId id = ResultCollider(w, r.m_hitCollisionObject, r.m_localShapeInfo);
        if (!id || !w.ColliderPassesQuery(id, f) || r.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() > SIMD_EPSILON) n.normalize();
        if (rejectSeparating && n.dot(direction) > -1e-4f) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        collider = id;
        normal = n;
        point = r.m_hitPointLocal;
        return m_closestHitFraction;
    }

    const WorldImpl& w;
    const QueryFilter& f;
    btVector3 direction;
    bool rejectSeparating;
    ColliderId collider;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
};

// Colliders overlapping a query object (penetrating, not just near). Collects into `out` when given and
// remembers the deepest overlap.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const WorldImpl& w, const QueryFilter& f, const btCollisionObject* query,
                    std::vector<ColliderId>* out)
        : w(w), f(f), query(query), out(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != query && w.ObjectPassesQuery(o, f);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0.0f) return 0;
        const bool queryFirst = w0->getCollisionObject() == query;
        const btCollisionObject* other = queryFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        const ColliderId id = w.ColliderOf(other, queryFirst ? index1 : index0);
        if (!id || !w.ColliderPassesQuery(id, f)) return 0;
        if (!found || cp.getDistance() < deepest) {
            deepest = cp.getDistance();
            deepestCollider = id;
            // The normal pointing from the other collider towards the query shape.
            deepestNormal = queryFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        }
        found = true;
        if (out) out->push_back(id);
        return 0;
    }

    const WorldImpl& w;
    const QueryFilter& f;
    const btCollisionObject* query;
    std::vector<ColliderId>* out;
    bool found = false;
    float deepest = 0.0f;
    ColliderId deepestCollider;
    btVector3 deepestNormal{0, 0, 0};
};

}  // namespace engine::detail
