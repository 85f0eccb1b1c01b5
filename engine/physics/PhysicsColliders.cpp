// Colliders: creation, removal and run-time changes (enable, trigger, layer, shape, pose, material).
#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ShapeGeometry.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using namespace detail;

namespace detail {

// Marks the shapes with the collider's index and this world, so that a shape met in Bullet can be
// traced to its record. It must run again whenever the shapes are rebuilt, as new ones carry no
// mark.
void WorldImpl::TagShape(ColliderId id, ColliderRecord& c) {
    for (btCollisionShape* s :
         {static_cast<btCollisionShape*>(c.shape.get()), static_cast<btCollisionShape*>(c.meshShape.get())}) {
        if (!s) continue;
        s->setUserIndex(static_cast<int>(id.index));
        s->setUserPointer(this);
    }
}

// Takes a rigid body out of the world and empties its compound, so that child shapes can be
// changed or destroyed. It leaves the body out, and callers that keep the body follow it with
// RebuildRigid. Bodies that are not rigid are left alone.
void WorldImpl::ClearCompound(BodyRecord& b) {
    if (!b.rigid) return;
    RemoveBodyFromWorld(b);
    // Removing the last child each time leaves the indices of the others unchanged.
    while (b.compound->getNumChildShapes() > 0)
        b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    for (ColliderId cid : b.children) {
        if (ColliderRecord* c = colliders.Get(cid)) c->childIndex = -1;
    }
    b.children.clear();
    // The body gets its placeholder shape until the compound is filled again.
    b.rigid->setCollisionShape(b.emptyShape.get());
}

void WorldImpl::UpdateColliderObject(ColliderId id, ColliderRecord& c) {
    BodyRecord* owner = bodies.Get(c.body);
    // A collider has its own collision object if it is a controller's, a trigger, or on a body
    // that is not rigid. A solid collider on a rigid body lives in the body's compound instead, so
    // making it a trigger gives it an object and undoing that takes it away.
    const bool standalone = c.controller || !owner || !owner->rigid || c.desc.isTrigger;
    // Taken out before anything changes and added again at the end, so the world picks up the new
    // state on insertion.
    RemoveObjectFromWorld(c);
    if (!standalone) {
        c.object.reset();
        return;
    }
    if (!c.object) {
        c.object = std::make_unique<btCollisionObject>();
        // Index and generation together make up the collider id, and the second value marks the
        // kind of object. They are set once, because the id stays the same for the life of the
        // object.
        c.object->setUserIndex(static_cast<int>(id.index));
        c.object->setUserIndex2(kObjectCollider);
        c.object->setUserIndex3(static_cast<int>(id.generation));
    }
    c.object->setCollisionShape(c.collisionShape());
    int flags = 0;
    switch (MotionOf(c)) {
        case Motion::Static:
            flags = btCollisionObject::CF_STATIC_OBJECT;
            break;
        case Motion::Controller:
            flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_CHARACTER_OBJECT;
            break;
        default:
            flags = btCollisionObject::CF_KINEMATIC_OBJECT;
            break;
    }
    // Bullet still detects overlaps with such an object but applies no push.
    if (c.desc.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    c.object->setFriction(c.desc.material.friction);
    c.object->setRestitution(c.desc.material.bounciness);
    // Places the object at the body's pivot combined with the collider's local pose. Without an
    // owner body the object keeps the transform it has.
    if (owner) c.object->setWorldTransform(PivotTransform(*owner) * ToBt(c.desc.localPose));
    // A disabled collider keeps its configured object but stays out of the world.
    if (c.desc.enabled) AddObjectToWorld(c);
}

void WorldImpl::DestroyColliderRecord(ColliderId id, bool rebuildBody) {
    ColliderRecord* c = colliders.Get(id);
    if (!c) return;
    RemoveObjectFromWorld(*c);
    BodyRecord* b = bodies.Get(c->body);
    if (b) {
        std::erase(b->colliders, id);
        // The compound points at shapes owned by the collider records, so it is emptied before the
        // record goes.
        ClearCompound(*b);
    }
    // Ignored pairs are stored by id key, so those naming this collider are dropped along with it.
    std::erase_if(ignoredPairs, [&](const auto& p) { return p.first == id.key() || p.second == id.key(); });
    colliders.Erase(id);
    if (b && b->rigid && rebuildBody) RebuildRigid(c->body, *b);
}

}  // namespace detail

// Every check comes before the first change, so a refused collider returns an invalid id and
// leaves the body as it was.
ColliderId PhysicsWorld::AddCollider(BodyId body, const ColliderDesc& desc) {
    WorldImpl& w = *impl_;
    BodyRecord* b = w.Body(body);
    if (!b) {
        Debug::LogError("PhysicsWorld::AddCollider: the body handle is not valid");
        return {};
    }
    if (b->rigid && desc.shape.type == ShapeType::Mesh) {
        Debug::LogError("PhysicsWorld::AddCollider: a triangle mesh collider needs a static body");
        return {};
    }
    if (const std::string problem = ValidateShape(desc.shape); !problem.empty()) {
        Debug::LogError("PhysicsWorld::AddCollider: {}", problem);
        return {};
    }
    if (desc.layer < 0 || desc.layer >= kPhysicsLayerCount) {
        Debug::LogError("PhysicsWorld::AddCollider: layer {} must lie in [0, 31]", desc.layer);
        return {};
    }
    ColliderRecord rec;
    rec.desc = desc;
    rec.desc.shape = SanitizedShape(desc.shape);
    // Stored as a unit quaternion, since a rotation of any other length would distort the
    // transform made from it.
    rec.desc.localPose.rotation = desc.localPose.rotation.normalized();
    rec.body = body;
    BuildShape(rec);
    const ColliderId id = w.colliders.Insert(std::move(rec));
    // `rec` has been moved from, so work continues on the stored record. Tagging has to wait until
    // here because it needs the id that Insert returns.
    ColliderRecord& c = *w.Collider(id);
    w.TagShape(id, c);
    b->colliders.push_back(id);
    // The body is taken apart before the collider's object is set up and rebuilt afterwards, the
    // same order ChangeCollider uses.
    if (b->rigid) w.ClearCompound(*b);
    w.UpdateColliderObject(id, c);
    if (b->rigid) w.RebuildRigid(body, *b);
    return id;
}

void PhysicsWorld::RemoveCollider(ColliderId collider) {
    WorldImpl& w = *impl_;
    const ColliderRecord* c = w.Collider(collider);
    if (!c) return;
    // A controller's capsule belongs to its controller and cannot be removed on its own.
    if (c->controller) {
        Debug::LogError("PhysicsWorld::RemoveCollider: a controller's capsule goes with DestroyController");
        return;
    }
    w.DestroyColliderRecord(collider, true);
}

bool PhysicsWorld::IsValid(ColliderId collider) const {
    return impl_->colliders.Get(collider) != nullptr;
}

BodyId PhysicsWorld::GetColliderBody(ColliderId collider) const {
    const ColliderRecord* c = impl_->Collider(collider);
    return c ? c->body : BodyId{};
}

ControllerId PhysicsWorld::GetColliderController(ColliderId collider) const {
    const ColliderRecord* c = impl_->Collider(collider);
    return c ? c->controller : ControllerId{};
}

std::uint64_t PhysicsWorld::GetColliderUserId(ColliderId collider) const {
    const ColliderRecord* c = impl_->Collider(collider);
    // A dead handle gives 0, which callers get in place of an error.
    return c ? c->desc.userId : 0;
}

namespace {

// Runs a change on a collider and brings Bullet up to date: the collider's own object and, for a solid
// child of a rigid body, the body's compound and mass.
template <class Change>
void ChangeCollider(WorldImpl& w, ColliderId id, const char* caller, Change&& change) {
    ColliderRecord* c = w.Collider(id);
    if (!c) {
        Debug::LogError("PhysicsWorld::{}: the collider handle is not valid", caller);
        return;
    }
    BodyRecord* b = w.Body(c->body);
    // Both the collider's own object and the body's compound are detached before `change` runs, so
    // it may replace shapes that Bullet was using a moment ago.
    w.RemoveObjectFromWorld(*c);
    if (b && b->rigid) w.ClearCompound(*b);
    change(*c);
    w.UpdateColliderObject(id, *c);
    if (b && b->rigid) w.RebuildRigid(c->body, *b);
}

}  // namespace

void PhysicsWorld::SetColliderEnabled(ColliderId collider, bool enabled) {
    const ColliderRecord* c = impl_->Collider(collider);
    // An unchanged value returns early and spares a rebuild of the body. A dead handle does not
    // match here and goes on to ChangeCollider, which logs it.
    if (c && c->desc.enabled == enabled) return;
    ChangeCollider(*impl_, collider, "SetColliderEnabled",
                   [&](ColliderRecord& r) { r.desc.enabled = enabled; });
}

bool PhysicsWorld::IsColliderEnabled(ColliderId collider) const {
    const ColliderRecord* c = impl_->Collider(collider);
    return c && c->desc.enabled;
}

void PhysicsWorld::SetColliderTrigger(ColliderId collider, bool isTrigger) {
    const ColliderRecord* c = impl_->Collider(collider);
    if (c && c->desc.isTrigger == isTrigger) return;
    ChangeCollider(*impl_, collider, "SetColliderTrigger",
                   [&](ColliderRecord& r) { r.desc.isTrigger = isTrigger; });
}

bool PhysicsWorld::IsColliderTrigger(ColliderId collider) const {
    const ColliderRecord* c = impl_->Collider(collider);
    return c && c->desc.isTrigger;
}

void PhysicsWorld::SetColliderLayer(ColliderId collider, int layer) {
    // Checked before the handle, so a bad layer is reported even for a dead collider.
    if (layer < 0 || layer >= kPhysicsLayerCount) {
        Debug::LogError("PhysicsWorld::SetColliderLayer: layer {} must lie in [0, 31]", layer);
        return;
    }
    const ColliderRecord* c = impl_->Collider(collider);
    if (c && c->desc.layer == layer) return;
    ChangeCollider(*impl_, collider, "SetColliderLayer", [&](ColliderRecord& r) { r.desc.layer = layer; });
}

int PhysicsWorld::GetColliderLayer(ColliderId collider) const {
    const ColliderRecord* c = impl_->Collider(collider);
    // A dead handle reads as the default layer, so the result alone does not prove that the
    // collider exists.
    return c ? c->desc.layer : kDefaultLayer;
}

void PhysicsWorld::SetColliderShape(ColliderId collider, const ColliderShape& shape) {
    WorldImpl& w = *impl_;
    const ColliderRecord* c = w.Collider(collider);
    if (!c) {
        Debug::LogError("PhysicsWorld::SetColliderShape: the collider handle is not valid");
        return;
    }
    const BodyRecord* b = w.Body(c->body);
    // Meshes are refused for controllers as well as rigid bodies, because both move.
    if ((c->controller || (b && b->rigid)) && shape.type == ShapeType::Mesh) {
        Debug::LogError("PhysicsWorld::SetColliderShape: a triangle mesh collider needs a static body");
        return;
    }
    if (const std::string problem = ValidateShape(shape); !problem.empty()) {
        Debug::LogError("PhysicsWorld::SetColliderShape: {}", problem);
        return;
    }
    ChangeCollider(w, collider, "SetColliderShape", [&](ColliderRecord& r) {
        r.desc.shape = SanitizedShape(shape);
        // The object still points at the old shape, which BuildShape is about to replace.
        // UpdateColliderObject sets the new one afterwards.
        if (r.object) r.object->setCollisionShape(nullptr);
        BuildShape(r);
        w.TagShape(collider, r);
    });
}

void PhysicsWorld::SetColliderLocalPose(ColliderId collider, const Pose& localPose) {
    // There is no test for an equal pose, so each call on a rigid body's collider rebuilds that
    // body; setting the same pose every frame has a cost.
    ChangeCollider(*impl_, collider, "SetColliderLocalPose", [&](ColliderRecord& r) {
        r.desc.localPose = {localPose.position, localPose.rotation.normalized()};
    });
}

void PhysicsWorld::SetColliderMaterial(ColliderId collider, const PhysicsMaterial& material) {
    ChangeCollider(*impl_, collider, "SetColliderMaterial",
                   [&](ColliderRecord& r) { r.desc.material = material; });
}

Vector3 PhysicsWorld::ClosestPoint(ColliderId collider, Vector3 worldPoint) const {
    const ColliderRecord* c = impl_->Collider(collider);
    // A dead handle returns the point itself, which a caller measuring distance sees as 0.
    if (!c) return worldPoint;
    return FromBt(ClosestPointOnShape(c->desc.shape, *c->collisionShape(), impl_->ColliderWorldTransform(*c),
                                      ToBt(worldPoint)));
}

}  // namespace engine
