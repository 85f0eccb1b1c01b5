// Ray, sweep and overlap queries (the behaviour when a query starts inside a collider is written in
// PhysicsWorld.h).
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/QueryCallbacks.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using namespace detail;

namespace {

// Answers ray, sweep and overlap questions against the Bullet world. Each query refuses a
// non-finite origin, centre or radius, packs the mask and trigger choice into a QueryFilter and
// passes a callback to Bullet. What the callback kept then becomes PhysicsHit values through
// MakeHit, or a list of ColliderIds. The overlap and check methods share the helper Overlap, which
// tests a temporary collision object that never joins the world. RaycastAll is const yet writes to
// a scratch vector in WorldImpl, so two calls on one world must not run at the same time.
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The collider handle is stored even if its record is not found; the user ids then keep their
// default 0. A character controller has no body, so its hits carry bodyUser 0.
PhysicsHit MakeHit(const WorldImpl& w, ColliderId id, const btVector3& point, const btVector3& normal,
                   float distance) {
    PhysicsHit hit;
    hit.point = FromBt(point);
    // length2 is the squared length. A normal of (0, 2, 0) becomes (0, 1, 0), while a zero vector
    // passes through unchanged because normalising it would divide by zero.
    hit.normal = FromBt(normal.length2() > SIMD_EPSILON ? normal.normalized() : normal);
    hit.distance = distance;
    hit.collider = id;
    if (const ColliderRecord* c = w.colliders.Get(id)) {
        hit.body = c->body;
        hit.colliderUser = c->desc.userId;
        if (const BodyRecord* b = w.bodies.Get(c->body)) hit.bodyUser = b->userId;
    }
    return hit;
}

// A capsule between two end-sphere centres as a Bullet shape and pose.
struct CapsuleQuery {
    btCapsuleShape shape;
    btTransform pose;
    // Bullet's capsule lies along its local y axis and its height excludes the caps. For p0
    // (0,0,0), p1 (0,0,2) and radius 0.5 the height is 2, the full length 3, the centre (0,0,1),
    // and the rotation takes y onto z.
    CapsuleQuery(Vector3 p0, Vector3 p1, float radius)
        : shape(std::max(radius, 1e-4f), Vector3::Distance(p0, p1)) {
        const Vector3 axis = p1 - p0;
        // Coinciding end points give no axis to turn towards, so the rotation stays identity; with
        // height 0 the capsule is just a sphere.
        const Quaternion turn =
            axis.sqrMagnitude() > 1e-12f ? Quaternion::FromToRotation(Vector3::up(), axis) : Quaternion{};
        pose = btTransform(ToBt(turn), ToBt((p0 + p1) * 0.5f));
    }
};

}  // namespace

// The direction may have any length, since it is normalised here and distances stay in metres. On
// false, hit is left as the caller passed it.
bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, PhysicsHit& hit, float maxDistance,
                           PhysicsLayerMask mask, QueryTriggerInteraction triggers) const {
    const WorldImpl& w = *impl_;
    const Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0.0f || !Finite(origin)) return false;
    const btVector3 from = ToBt(origin);
    // maxDistance defaults to infinity, but Bullet needs a finite end point, so the length is
    // limited before `to` is computed.
    const float length = w.ClampRayLength(from, maxDistance);
    if (length <= 0.0f) return false;
    const btVector3 to = from + ToBt(dir) * length;
    const QueryFilter filter{mask, w.QueryHitsTriggers(triggers), nullptr, {}};
    ClosestRayCallback cb(w, filter, from);
    w.world->rayTest(from, to, cb);
    if (!cb.collider) return false;
    // The fraction runs from 0 at `from` to 1 at `to`: with a length of 50 and a fraction of 0.2,
    // the hit lies 10 m along the ray.
    hit = MakeHit(w, cb.collider, from.lerp(to, cb.m_closestHitFraction), cb.normal,
                  cb.m_closestHitFraction * length);
    return true;
}

int PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, std::vector<PhysicsHit>& hits,
                             float maxDistance, PhysicsLayerMask mask,
                             QueryTriggerInteraction triggers) const {
    WorldImpl& w = *impl_;
    // Cleared ahead of the input checks, so a refused query leaves an empty list and not the hits
    // of an earlier call.
    hits.clear();
    const Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0.0f || !Finite(origin)) return 0;
    const btVector3 from = ToBt(origin);
    const float length = w.ClampRayLength(from, maxDistance);
    if (length <= 0.0f) return 0;
    const btVector3 to = from + ToBt(dir) * length;
    const QueryFilter filter{mask, w.QueryHitsTriggers(triggers), nullptr, {}};
    // Reusing one vector keeps its capacity between calls. It still holds the previous query's
    // hits, hence the clear before the callback gets it.
    std::vector<AllRayCallback::Hit>& raw = w.rayScratch;
    raw.clear();
    AllRayCallback cb(w, filter, from, raw);
    w.world->rayTest(from, to, cb);
    // Bullet reports objects in broad-phase order, not by distance. Hits with equal fractions come
    // out in no particular order.
    std::sort(raw.begin(), raw.end(), [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    for (const auto& h : raw)
        hits.push_back(MakeHit(w, h.collider, from.lerp(to, h.fraction), h.normal, h.fraction * length));
    return static_cast<int>(hits.size());
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, PhysicsHit& hit,
                              float maxDistance, PhysicsLayerMask mask,
                              QueryTriggerInteraction triggers) const {
    WorldImpl& w = *impl_;
    const Vector3 dir = direction.normalized();
    // The direction is not tested yet: the overlap test below needs only the origin and radius, so
    // a zero direction can still report a collider at the start.
    if (!Finite(origin) || !std::isfinite(radius)) return false;
    const QueryFilter filter{mask, w.QueryHitsTriggers(triggers), nullptr, {}};
    // A negative radius counts by its magnitude, and the floor of 0.1 mm keeps the sphere from
    // having no size.
    btSphereShape sphere(std::max(std::fabs(radius), 1e-4f));
    const btTransform start(btQuaternion::getIdentity(), ToBt(origin));

    // Already overlapping at the start: that collider, at distance 0, facing back along the cast.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(start);
    OverlapCallback overlap(w, filter, &probe, nullptr);
    w.world->contactTest(&probe, overlap);
    if (overlap.found) {
        // This returns before maxDistance is looked at, so even a cast of length 0 reports an
        // initial overlap.
        hit = MakeHit(w, overlap.deepestCollider, start.getOrigin(), ToBt(-dir), 0.0f);
        return true;
    }
    if (dir.sqrMagnitude() == 0.0f) return false;
    const float length = w.ClampRayLength(start.getOrigin(), maxDistance);
    if (length <= 0.0f) return false;
    const btTransform end(btQuaternion::getIdentity(), start.getOrigin() + ToBt(dir) * length);
    ClosestSweepCallback cb(w, filter, ToBt(dir), false);
    w.world->convexSweepTest(&sphere, start, end, cb);
    if (!cb.collider) return false;
    // The distance is how far the sphere's centre travels, not how far away the point is. A 0.5 m
    // sphere cast at a wall 5 m ahead stops at distance 4.5.
    hit = MakeHit(w, cb.collider, cb.point, cb.normal, cb.m_closestHitFraction * length);
    return true;
}

namespace {

// With a list it returns the number of distinct colliders; with a null `out` it returns just 1 or
// 0. It does not clear the list, so callers must do that first.
int Overlap(WorldImpl& w, btConvexShape& shape, const btTransform& pose, std::vector<ColliderId>* out,
            PhysicsLayerMask mask, QueryTriggerInteraction triggers) {
    const QueryFilter filter{mask, w.QueryHitsTriggers(triggers), nullptr, {}};
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCallback cb(w, filter, &probe, out);
    w.world->contactTest(&probe, cb);
    if (!out) return cb.found ? 1 : 0;
    // contactTest can report several contact points for one collider, which repeats its id.
    // std::unique drops only adjacent repeats, so the sort must come first: 7, 3, 7 becomes 3, 7.
    std::sort(out->begin(), out->end());
    out->erase(std::unique(out->begin(), out->end()), out->end());
    return static_cast<int>(out->size());
}

}  // namespace

int PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::vector<ColliderId>& colliders,
                                PhysicsLayerMask mask, QueryTriggerInteraction triggers) const {
    colliders.clear();
    if (!Finite(center) || !std::isfinite(radius)) return 0;
    btSphereShape sphere(std::max(std::fabs(radius), 1e-4f));
    return Overlap(*impl_, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), &colliders, mask,
                   triggers);
}

// With default arguments this skips kIgnoreRaycastLayer while OverlapSphere looks at every layer,
// so the two can disagree about the same sphere.
bool PhysicsWorld::CheckSphere(Vector3 center, float radius, PhysicsLayerMask mask,
                               QueryTriggerInteraction triggers) const {
    if (!Finite(center) || !std::isfinite(radius)) return false;
    btSphereShape sphere(std::max(std::fabs(radius), 1e-4f));
    return Overlap(*impl_, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), nullptr, mask,
                   triggers) > 0;
}

int PhysicsWorld::OverlapCapsule(Vector3 point0, Vector3 point1, float radius,
                                 std::vector<ColliderId>& colliders, PhysicsLayerMask mask,
                                 QueryTriggerInteraction triggers) const {
    colliders.clear();
    if (!Finite(point0) || !Finite(point1) || !std::isfinite(radius)) return 0;
    CapsuleQuery q(point0, point1, std::fabs(radius));
    return Overlap(*impl_, q.shape, q.pose, &colliders, mask, triggers);
}

bool PhysicsWorld::CheckCapsule(Vector3 point0, Vector3 point1, float radius, PhysicsLayerMask mask,
                                QueryTriggerInteraction triggers) const {
    if (!Finite(point0) || !Finite(point1) || !std::isfinite(radius)) return false;
    CapsuleQuery q(point0, point1, std::fabs(radius));
    return Overlap(*impl_, q.shape, q.pose, nullptr, mask, triggers) > 0;
}

void PhysicsWorld::SetQueriesHitTriggers(bool hit) {
    impl_->queriesHitTriggers = hit;
}
bool PhysicsWorld::GetQueriesHitTriggers() const {
    return impl_->queriesHitTriggers;
}

}  // namespace engine
