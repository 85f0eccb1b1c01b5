#pragma once
// Wheel rays of a raycast vehicle, cast through our query filter: the chassis itself, triggers and the
// layers the chassis does not collide with are not ground.

#include "engine/physics/detail/QueryCallbacks.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::detail {

class VehicleRaycaster : public btVehicleRaycaster {
  public:
    VehicleRaycaster(WorldImpl& w, BodyId chassis) : w_(w), chassis_(chassis) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        const BodyRecord* body = w_.Body(chassis_);
        if (!body) return nullptr;
        QueryFilter filter;
        filter.mask = body->collidesWith;
        filter.hitTriggers = false;
        filter.exclude = body->rigid.get();
        ClosestRayCallback cb(w_, filter, from);
        w_.world->rayTest(from, to, cb);
        if (!cb.collider) return nullptr;
        result.m_hitPointInWorld = from.lerp(to, cb.m_closestHitFraction);
        result.m_hitNormalInWorld =
            cb.normal.length2() > SIMD_EPSILON ? cb.normal.normalized() : btVector3(0, 1, 0);
        result.m_distFraction = cb.m_closestHitFraction;
        // The vehicle only needs a body to brace against; the world's fixed body stands in for static ground.
        btRigidBody* ground = const_cast<btRigidBody*>(btRigidBody::upcast(cb.m_collisionObject));
        return ground ? static_cast<void*>(ground) : static_cast<void*>(&btTypedConstraint::getFixedBody());
    }

  private:
    WorldImpl& w_;
    BodyId chassis_;
};

}  // namespace engine::detail
