/*
 * Translates component-level physics calls into PhysicsWorld calls and the answers back into
 * components. Queries first apply queued structure through Current(), then ask the world, then map
 * each collider's user id to its Collider; results with no matching component are dropped.
 * Settings and filtering go to the system without that flush. Queries returning lists collect raw
 * results in scratch vectors owned by the system, so those contents last only until the next query
 * that uses them.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsSystem.h"

namespace engine {

using detail::PhysicsSystem;

namespace {

// The system with its queued structure applied, so a query sees colliders added this frame.
PhysicsSystem& Current() {
    PhysicsSystem& sys = PhysicsSystem::Get();
    // Must come before the world is read, or a collider enabled earlier in the same frame would be
    // missed.
    sys.Flush();
    return sys;
}

bool ToHit(const PhysicsSystem& sys, const PhysicsHit& in, RaycastHit& out) {
    // The user id is the link from the world's record back to a component. When it resolves to
    // nothing, `out` is left untouched and the hit counts as a miss.
    Collider* c = sys.FindCollider(in.colliderUser);
    if (!c) return false;
    out.point = in.point;
    out.normal = in.normal;
    out.distance = in.distance;
    out.collider = c;
    out.rigidbody = c->attachedRigidbody();
    // The rigidbody's transform takes precedence: a hit on a collider attached to a Rigidbody
    // higher up reports the Rigidbody's object, while `collider` still names the part that was
    // struck.
    out.transform = out.rigidbody ? out.rigidbody->transform() : c->transform();
    return true;
}

int ToColliders(const PhysicsSystem& sys, const std::vector<ColliderId>& ids, std::vector<Collider*>& out) {
    out.clear();
    // The cast is needed only to reach world() from a const system; the world is then just read.
    const PhysicsWorld& world = const_cast<PhysicsSystem&>(sys).world();
    for (ColliderId id : ids)
        if (Collider* c = sys.FindCollider(world.GetColliderUserId(id))) out.push_back(c);
    // This can be smaller than ids.size(), because ids without a component are skipped.
    return static_cast<int>(out.size());
}

}  // namespace

// ---- Rays -------------------------------------------------------------------------------------------

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    // Uses the overload that fills a hit, so both give the same yes or no, including the case
    // where the collider has no component.
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem& sys = Current();
    PhysicsHit h;
    // On a miss `hit` keeps whatever the caller had in it, so it should be read only after a true
    // result.
    if (!sys.world().Raycast(origin, direction, h, maxDistance, layerMask.value, triggers)) return false;
    return ToHit(sys, h, hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            LayerMask layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    RaycastAll(origin, direction, hits, maxDistance, layerMask, triggers);
    return hits;
}

int Physics::RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits, float maxDistance,
                        LayerMask layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem& sys = Current();
    hits.clear();
    // The raw hits go into the system's scratch vector, whose capacity is reused from call to
    // call.
    sys.world().RaycastAll(origin, direction, sys.hitScratch, maxDistance, layerMask.value, triggers);
    for (const PhysicsHit& h : sys.hitScratch) {
        RaycastHit out;
        // Hits are appended in the order the world gave them, so dropping one does not disturb the
        // order of the rest.
        if (ToHit(sys, h, out)) hits.push_back(out);
    }
    return static_cast<int>(hits.size());
}

// ---- Sweeps and overlaps ----------------------------------------------------------------------------

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         LayerMask layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem& sys = Current();
    PhysicsHit h;
    // Follows the same path as Raycast: `hit` is written only when the sweep finds a collider that
    // maps to a component.
    if (!sys.world().SphereCast(origin, radius, direction, h, maxDistance, layerMask.value, triggers))
        return false;
    return ToHit(sys, h, hit);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    // The returning overload pays for a new vector on each call; the one that fills `out` is for
    // callers that query often.
    OverlapSphere(center, radius, out, layerMask, triggers);
    return out;
}

int Physics::OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& results, LayerMask layerMask,
                           QueryTriggerInteraction triggers) {
    PhysicsSystem& sys = Current();
    sys.world().OverlapSphere(center, radius, sys.colliderScratch, layerMask.value, triggers);
    // ToColliders clears `results` first, so nothing from an earlier query remains, even when no
    // collider overlaps.
    return ToColliders(sys, sys.colliderScratch, results);
}

bool Physics::CheckSphere(Vector3 center, float radius, LayerMask layerMask,
                          QueryTriggerInteraction triggers) {
    // Takes the world's yes or no directly, with no list to build and no mapping to components.
    return Current().world().CheckSphere(center, radius, layerMask.value, triggers);
}

std::vector<Collider*> Physics::OverlapCapsule(Vector3 point0, Vector3 point1, float radius,
                                               LayerMask layerMask, QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    OverlapCapsule(point0, point1, radius, out, layerMask, triggers);
    return out;
}

int Physics::OverlapCapsule(Vector3 point0, Vector3 point1, float radius, std::vector<Collider*>& results,
                            LayerMask layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem& sys = Current();
    // Shares colliderScratch with OverlapSphere, which works because the ids are turned into
    // components before this call returns.
    sys.world().OverlapCapsule(point0, point1, radius, sys.colliderScratch, layerMask.value, triggers);
    return ToColliders(sys, sys.colliderScratch, results);
}

bool Physics::CheckCapsule(Vector3 point0, Vector3 point1, float radius, LayerMask layerMask,
                           QueryTriggerInteraction triggers) {
    return Current().world().CheckCapsule(point0, point1, radius, layerMask.value, triggers);
}

// ---- Collision filtering ----------------------------------------------------------------------------

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Works on layer numbers rather than colliders, so no queued structure has to be applied
    // first.
    PhysicsSystem::Get().world().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsSystem::Get().world().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore) {
    if (!collider1 || !collider2) {
        Debug::LogError("Physics::IgnoreCollision: a collider is missing");
        return;
    }
    // The pair is given to the system as components, not to the world as collider ids.
    PhysicsSystem::Get().SetIgnored(collider1, collider2, ignore);
}

bool Physics::GetIgnoreCollision(const Collider* collider1, const Collider* collider2) {
    return PhysicsSystem::Get().IsIgnored(collider1, collider2);
}

void Physics::SyncTransforms() {
    // Current() applies queued structure first, so objects added this frame are in the world when
    // the transforms are pushed.
    Current().SyncTransforms();
}

// ---- Settings ---------------------------------------------------------------------------------------

Vector3 Physics::gravity() {
    return PhysicsSystem::Get().world().GetGravity();
}

void Physics::SetGravity(Vector3 gravity) {
    PhysicsSystem::Get().world().SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
    return PhysicsSystem::Get().world().GetQueriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsSystem::Get().world().SetQueriesHitTriggers(hit);
}

PhysicsWorld& Physics::world() {
    // Flushes as the queries do, so a caller finds bodies and colliders queued this frame already
    // made.
    return Current().world();
}

// ---- Tools ------------------------------------------------------------------------------------------

void Physics::GetStaticColliders(Scene scene, std::vector<Collider*>& out) {
    // Objects are gathered from all roots first and then searched for colliders. `out` is not
    // cleared, so results from several scenes can be collected in one vector.
    std::vector<GameObject*> objects;
    for (GameObject* root : scene.GetRootGameObjects())
        root->CollectHierarchy(objects, false);
    for (GameObject* go : objects) {
        for (Collider* c : go->GetComponents<Collider>()) {
            // Reads the components only; the physics world is neither flushed nor asked.
            if (c->enabled() && c->isStatic()) out.push_back(c);
        }
    }
}

}  // namespace engine
