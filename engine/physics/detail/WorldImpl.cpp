/*
 * Keeps the engine's records of bodies, colliders, joints and vehicles in step with a Bullet
 * dynamics world. Bullet objects carry a kind and a slot index, which the lookups turn back into
 * handles for pair filtering, queries and contact reports. RebuildRigid derives a body's shape,
 * centre of mass, inertia and layer masks from its colliders, and ApplyRigidFlags pushes the
 * body's settings into Bullet. Before each internal step OnPreTick records velocities and applies
 * drag; CollectEvents later turns the contact manifolds into collider pairs and reports those
 * recorded velocities with them.
 */
#include "engine/physics/detail/WorldImpl.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ShapeGeometry.h"
#include "engine/physics/detail/VehicleRaycaster.h"
#include "engine/physics/detail/WorldFilters.h"

namespace engine::detail {

namespace {

// Points further apart than this do not count as touching (Bullet keeps points in a manifold a little
// beyond contact, and continuous collision adds points ahead of a fast body).
constexpr float kTouchDistance = 0.01f;
// Speeds below which Bullet starts counting a body towards sleep: distance units per second here,
// radians per second for the angular one.
constexpr float kLinearSleepThreshold = 0.1f;
constexpr float kAngularSleepThreshold = 0.1f;

// Relies on the world's user info being the WorldImpl passed to setInternalTickCallback, so
// nothing else may replace it.
void PreTickCallback(btDynamicsWorld* world, btScalar dt) {
    static_cast<WorldImpl*>(world->getWorldUserInfo())->OnPreTick(static_cast<float>(dt));
}

// Compound children are filtered one by one: by layer and by ignored collider pairs.
bool ChildShapePairFilter(const btCollisionShape* s0, const btCollisionShape* s1) {
    // Shapes carry their world as user pointer and their collider's slot as user index. Shapes
    // without these tags, or from different worlds, are let through unfiltered.
    const auto* w = static_cast<const WorldImpl*>(s0->getUserPointer());
    if (!w || w != s1->getUserPointer() || s0->getUserIndex() < 0 || s1->getUserIndex() < 0) return true;
    const ColliderId a = w->colliders.HandleAt(static_cast<std::uint32_t>(s0->getUserIndex()));
    const ColliderId b = w->colliders.HandleAt(static_cast<std::uint32_t>(s1->getUserIndex()));
    const ColliderRecord* ra = w->colliders.Get(a);
    const ColliderRecord* rb = w->colliders.Get(b);
    return !ra || !rb || w->CollidersMayCollide(*ra, *rb, a, b);
}

}  // namespace

WorldImpl::WorldImpl() {
    // Each Bullet part keeps raw pointers to the ones made before it, so this order matters. The
    // dispatcher and the overlap filter also refer to this object, which therefore must stay at
    // its address.
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<WorldDispatcher>(config.get(), *this);
    broadphase = std::make_unique<btDbvtBroadphase>();
    overlapFilter = std::make_unique<WorldOverlapFilter>(*this);
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(overlapFilter.get());
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      config.get());
    world->setGravity(btVector3(0, -9.81f, 0));
    // The final true makes this a pre-tick callback, run before each internal step instead of
    // after it.
    world->setInternalTickCallback(PreTickCallback, this, true);
    layerMatrix.fill(kAllLayers);
    // These hooks are global to Bullet and shared by all worlds, which is why the filter finds its
    // world through the shapes.
    gCompoundChildShapePairCallback = ChildShapePairFilter;
    gCompoundCompoundChildShapePairCallback = ChildShapePairFilter;
}

WorldImpl::~WorldImpl() {
    // Everything leaves the Bullet world before any record is destroyed, so Bullet holds no
    // pointer to a freed object. Vehicles and constraints go first because they refer to rigid
    // bodies.
    vehicles.ForEach([&](VehicleId, VehicleRecord& v) {
        if (v.vehicle) world->removeAction(v.vehicle.get());
    });
    joints.ForEach([&](JointId, JointRecord& j) {
        if (j.constraint) world->removeConstraint(j.constraint.get());
    });
    colliders.ForEach([&](ColliderId, ColliderRecord& c) { RemoveObjectFromWorld(c); });
    bodies.ForEach([&](BodyId, BodyRecord& b) { RemoveBodyFromWorld(b); });
    vehicles = {};
    joints = {};
    bodies = {};  // compounds go before the child shapes they point at
    colliders = {};
    controllers = {};
}

// Looks up a body for calls that need a rigid one. An invalid handle or a static body is logged
// under the caller's name and gives null, which the caller must check.
BodyRecord* WorldImpl::Rigid(BodyId id, std::string_view caller) {
    BodyRecord* b = bodies.Get(id);
    if (!b) {
        Debug::LogError("PhysicsWorld::{}: the body handle is not valid", caller);
        return nullptr;
    }
    if (!b->isRigid()) {
        Debug::LogError("PhysicsWorld::{}: the body is static, not a rigid body", caller);
        return nullptr;
    }
    return b;
}

ColliderId WorldImpl::ColliderOf(const btCollisionObject* object, int childIndex) const {
    if (!object) return {};
    const auto index = static_cast<std::uint32_t>(object->getUserIndex());
    switch (object->getUserIndex2()) {
        case kObjectCollider: {
            const ColliderId id = colliders.HandleAt(index);
            // The object also remembers the generation it was tagged with, so an object left over
            // from an earlier occupant of the slot gives an empty handle.
            return id.generation == static_cast<std::uint32_t>(object->getUserIndex3()) ? id : ColliderId{};
        }
        case kObjectRigidBody: {
            const BodyId id = bodies.HandleAt(index);
            const BodyRecord* b = bodies.Get(id);
            if (!b || b->children.empty()) return {};
            // An index outside the children falls back to the first child. That is right for a
            // lone collider used directly as the body's shape, where Bullet may report -1 or a
            // triangle number.
            if (childIndex >= 0 && childIndex < static_cast<int>(b->children.size()))
                return b->children[childIndex];
            return b->children.front();
        }
        default:
            return {};
    }
}

BodyId WorldImpl::BodyOf(const btCollisionObject* object) const {
    if (!object) return {};
    const auto index = static_cast<std::uint32_t>(object->getUserIndex());
    if (object->getUserIndex2() == kObjectRigidBody) return bodies.HandleAt(index);
    if (object->getUserIndex2() == kObjectCollider) {
        const ColliderRecord* c = colliders.Get(colliders.HandleAt(index));
        return c ? c->body : BodyId{};
    }
    return {};
}

// Gives an empty handle for a body with several solid colliders, which tells the dispatcher to let
// the pair through to the per-child filter.
ColliderId WorldImpl::SoleCollider(const btCollisionObject* object) const {
    if (object->getUserIndex2() == kObjectRigidBody) {
        const BodyRecord* b = bodies.Get(bodies.HandleAt(static_cast<std::uint32_t>(object->getUserIndex())));
        return b && b->children.size() == 1 ? b->children.front() : ColliderId{};
    }
    return ColliderOf(object, -1);
}

// A controller takes precedence over a body. A collider with no body, or with a non-rigid one,
// counts as static.
Motion WorldImpl::MotionOf(const ColliderRecord& c) const {
    if (c.controller) return Motion::Controller;
    const BodyRecord* b = bodies.Get(c.body);
    if (!b || !b->isRigid()) return Motion::Static;
    return b->kinematic ? Motion::Kinematic : Motion::Dynamic;
}

Motion WorldImpl::MotionOfObject(const btCollisionObject* object) const {
    const auto index = static_cast<std::uint32_t>(object->getUserIndex());
    if (object->getUserIndex2() == kObjectRigidBody) {
        const BodyRecord* b = bodies.Get(bodies.HandleAt(index));
        return b && b->kinematic ? Motion::Kinematic : Motion::Dynamic;
    }
    if (object->getUserIndex2() == kObjectCollider) {
        const ColliderRecord* c = colliders.Get(colliders.HandleAt(index));
        if (c) return MotionOf(*c);
    }
    return Motion::Static;
}

// An attached collider object is as awake as the body that carries it, and controllers always
// count as awake.
bool WorldImpl::ObjectIsAwake(const btCollisionObject* object) const {
    switch (MotionOfObject(object)) {
        case Motion::Static:
            return false;
        case Motion::Controller:
            return true;
        default: {
            const BodyRecord* b = bodies.Get(BodyOf(object));
            return b && b->rigid && b->rigid->isActive();
        }
    }
}

namespace {

// What pair filtering needs to know about one object. When known is false the object has no live
// record: ObjectsMayPair allows such a pair, ObjectPassesQuery refuses it and CollectEvents skips
// it.
struct PairSide {
    Motion motion = Motion::Static;
    bool trigger = false;
    PhysicsLayerMask layerBits = 0;
    PhysicsLayerMask collidesWith = 0;
    BodyId body;
    bool known = false;
};

PairSide SideOf(const WorldImpl& w, const btCollisionObject* o) {
    PairSide s;
    const auto index = static_cast<std::uint32_t>(o->getUserIndex());
    if (o->getUserIndex2() == kObjectRigidBody) {
        const BodyId id = w.bodies.HandleAt(index);
        if (const BodyRecord* b = w.bodies.Get(id)) {
            // A rigid body is never a trigger here, because RebuildRigid leaves triggers out of
            // its shape. Its masks are the union over its solid colliders.
            s = {b->kinematic ? Motion::Kinematic : Motion::Dynamic,
                 false,
                 b->layerBits,
                 b->collidesWith,
                 id,
                 true};
        }
    } else if (o->getUserIndex2() == kObjectCollider) {
        if (const ColliderRecord* c = w.colliders.Get(w.colliders.HandleAt(index))) {
            s = {w.MotionOf(*c),
                 c->desc.isTrigger,
                 LayerBit(c->desc.layer),
                 w.layerMatrix[c->desc.layer & 31],
                 c->body,
                 true};
        }
    }
    return s;
}

}  // namespace

bool WorldImpl::ObjectsMayPair(const btCollisionObject* a, const btCollisionObject* b) const {
    const PairSide sa = SideOf(*this, a);
    const PairSide sb = SideOf(*this, b);
    if (!sa.known || !sb.known) return true;
    if (sa.body && sa.body == sb.body) return false;
    // A trigger pairs with anything unless both sides are static, so a static trigger still
    // notices kinematic bodies and controllers. Solid pairs need at least one dynamic side, so two
    // kinematic bodies never meet in the narrow phase.
    if (sa.trigger || sb.trigger) {
        if (sa.motion == Motion::Static && sb.motion == Motion::Static) return false;
    } else if (sa.motion != Motion::Dynamic && sb.motion != Motion::Dynamic) {
        return false;
    }
    // Only one direction is tested, so the answer is independent of argument order only while
    // layerMatrix is symmetric. For bodies with several layers this is a coarse test, refined per
    // child by CollidersMayCollide.
    return (sa.collidesWith & sb.layerBits) != 0;
}

bool WorldImpl::CollidersMayCollide(const ColliderRecord& a, const ColliderRecord& b, ColliderId ida,
                                    ColliderId idb) const {
    if ((layerMatrix[a.desc.layer & 31] & LayerBit(b.desc.layer)) == 0) return false;
    return !PairIgnored(ida, idb);
}

// Orders the two keys so that (a, b) and (b, a) share one entry: keys 7 and 3 give (3, 7) either
// way round.
std::pair<std::uint64_t, std::uint64_t> WorldImpl::PairKeyOf(ColliderId a, ColliderId b) {
    return a.key() < b.key() ? std::make_pair(a.key(), b.key()) : std::make_pair(b.key(), a.key());
}

bool WorldImpl::PairIgnored(ColliderId a, ColliderId b) const {
    return !ignoredPairs.empty() && ignoredPairs.count(PairKeyOf(a, b)) != 0;
}

// A rigid body passes if any of its children's layers is in the mask, so callers must still check
// the collider that was hit with ColliderPassesQuery.
bool WorldImpl::ObjectPassesQuery(const btCollisionObject* object, const QueryFilter& f) const {
    if (object == f.exclude) return false;
    const PairSide s = SideOf(*this, object);
    if (!s.known) return false;
    if (s.trigger && !f.hitTriggers) return false;
    return (s.layerBits & f.mask) != 0;
}

bool WorldImpl::ColliderPassesQuery(ColliderId id, const QueryFilter& f) const {
    const ColliderRecord* c = colliders.Get(id);
    if (!c || !c->desc.enabled) return false;
    if (c->desc.isTrigger && !f.hitTriggers) return false;
    if ((LayerBit(c->desc.layer) & f.mask) == 0) return false;
    // An empty ignoredPartner turns this check off; otherwise colliders set to ignore that partner
    // are not hit.
    return !(f.ignoredPartner && PairIgnored(id, f.ignoredPartner));
}

// Bullet places a rigid body's origin at its centre of mass, so the pivot is found by subtracting
// the rotated offset. With offset (0,1,0), a quarter turn about z and Bullet's origin at (5,0,0),
// the rotated offset is (-1,0,0) and the pivot is (6,0,0).
btTransform WorldImpl::PivotTransform(const BodyRecord& b) const {
    if (!b.rigid) return ToBt(b.pose);
    btTransform t = b.rigid->getWorldTransform();
    t.setOrigin(t.getOrigin() - t.getBasis() * b.comOffset);
    return t;
}

btTransform WorldImpl::ColliderWorldTransform(const ColliderRecord& c) const {
    if (c.object) return c.object->getWorldTransform();
    const BodyRecord* b = bodies.Get(c.body);
    // Without a body the local pose is already the world pose.
    if (!b) return ToBt(c.desc.localPose);
    // When a lone collider is the body's shape, the compound is empty although childIndex is still
    // 0. The child count check then sends it to the pivot path below, which also serves colliders
    // that are not part of the body's shape.
    if (b->rigid && c.childIndex >= 0 && b->compound && c.childIndex < b->compound->getNumChildShapes())
        return b->rigid->getWorldTransform() * b->compound->getChildTransform(c.childIndex);
    return PivotTransform(*b) * ToBt(c.desc.localPose);
}

// The inverse of PivotTransform; b.rigid must exist. With teleport the interpolation transform
// jumps too, so Bullet does not take the change for motion. Without it, Bullet derives a kinematic
// body's velocity from the difference between the two transforms.
void WorldImpl::SetRigidPivot(BodyRecord& b, const btTransform& pivot, bool teleport) {
    btTransform t = pivot;
    t.setOrigin(pivot.getOrigin() + pivot.getBasis() * b.comOffset);
    b.rigid->setWorldTransform(t);
    if (teleport) b.rigid->setInterpolationWorldTransform(t);
    if (b.inWorld) world->updateSingleAabb(b.rigid.get());
    SyncAttachedObjects(b);
}

void WorldImpl::SyncAttachedObjects(BodyRecord& b) {
    if (!b.rigid) return;
    const btTransform pivot = PivotTransform(b);
    for (ColliderId id : b.colliders) {
        ColliderRecord* c = colliders.Get(id);
        // Only colliders with a Bullet object of their own need moving; those built into the
        // body's shape follow it anyway.
        if (!c || !c->object) continue;
        c->object->setWorldTransform(pivot * ToBt(c->desc.localPose));
        if (c->inWorld) world->updateSingleAabb(c->object.get());
    }
}

void WorldImpl::AddObjectToWorld(ColliderRecord& c) {
    if (!c.object || c.inWorld) return;
    // The group and mask are left wide open because the overlap filter callback replaces Bullet's
    // own group test.
    world->addCollisionObject(c.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    c.inWorld = true;
    // Bullet skips pairs in which neither side is active. Static objects sleep, while moving ones
    // stay active so that they are still tested when their partner sleeps.
    if (MotionOf(c) == Motion::Static)
        c.object->forceActivationState(ISLAND_SLEEPING);
    else
        c.object->forceActivationState(DISABLE_DEACTIVATION);
}

void WorldImpl::RemoveObjectFromWorld(ColliderRecord& c) {
    if (!c.object || !c.inWorld) return;
    world->removeCollisionObject(c.object.get());
    c.inWorld = false;
}

void WorldImpl::AddBodyToWorld(BodyRecord& b) {
    if (!b.rigid || b.inWorld) return;
    world->addRigidBody(b.rigid.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.inWorld = true;
    // Must follow both lines above: addRigidBody can overwrite the body's gravity, and the
    // activation part of ApplyRigidFlags runs only when inWorld is set.
    ApplyRigidFlags(b);
}

void WorldImpl::RemoveBodyFromWorld(BodyRecord& b) {
    if (!b.rigid || !b.inWorld) return;
    world->removeRigidBody(b.rigid.get());
    b.inWorld = false;
}

// Derives Bullet's settings afresh from the record, so it can be called again after any of those
// fields changes. Requires b.rigid, and stops a kinematic body's current motion.
void WorldImpl::ApplyRigidFlags(BodyRecord& b) {
    btRigidBody& r = *b.rigid;
    int flags = r.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    r.setCollisionFlags(flags);

    if (b.kinematic) {
        // Bullet requires zero mass for kinematic bodies. The real mass and inertia stay in the
        // record, so switching back to dynamic restores them.
        r.setMassProps(0, btVector3(0, 0, 0));
        r.setLinearVelocity(btVector3(0, 0, 0));
        r.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        r.setMassProps(b.mass, b.inertia);
    }
    // setMassProps changes only the local inertia; this recomputes the world-space inverse for the
    // current rotation.
    r.updateInertiaTensor();

    if (b.useGravity && !b.kinematic) {
        r.setFlags(r.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        r.setGravity(world->getGravity());
    } else {
        // Without this flag, adding the body to the world or changing world gravity would
        // overwrite the zero set below.
        r.setFlags(r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        r.setGravity(btVector3(0, 0, 0));
    }
    const std::uint32_t c = b.constraints;
    r.setLinearFactor(
        btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1, c & kFreezePositionZ ? 0 : 1));
    r.setAngularFactor(
        btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1, c & kFreezeRotationZ ? 0 : 1));
    // Bullet's damping stays off because OnPreTick applies drag itself.
    r.setDamping(0, 0);
    r.setSleepingThresholds(kLinearSleepThreshold, kAngularSleepThreshold);

    // Continuous collision: sweep an inscribed sphere when the body moves more than its own half size.
    if (b.collisionDetection != CollisionDetectionMode::Discrete && !b.kinematic && r.getCollisionShape()) {
        btVector3 mn, mx;
        btTransform identity;
        identity.setIdentity();
        // Measured with an identity transform, so the bounds do not grow with the body's rotation.
        // A box with half extents 0.5, 0.2 and 1 gives a threshold of 0.2 and a sphere radius of
        // 0.18. The 0.001 floor matters because a threshold of 0 switches continuous collision
        // off.
        r.getCollisionShape()->getAabb(identity, mn, mx);
        const btVector3 half = (mx - mn) * 0.5f;
        const float smallest = std::max(0.001f, std::min({half.x(), half.y(), half.z()}));
        r.setCcdMotionThreshold(smallest);
        r.setCcdSweptSphereRadius(smallest * 0.9f);
    } else {
        r.setCcdMotionThreshold(0);
        r.setCcdSweptSphereRadius(0);
    }

    if (b.inWorld) {
        // Kinematic bodies and vehicle chassis never sleep. Other bodies are woken if they were
        // asleep, or if they still carry the no-sleep state, which only forceActivationState can
        // replace.
        if (b.kinematic || b.vehicle) {
            r.forceActivationState(DISABLE_DEACTIVATION);
        } else if (r.getActivationState() == DISABLE_DEACTIVATION ||
                   r.getActivationState() == ISLAND_SLEEPING) {
            r.forceActivationState(ACTIVE_TAG);
            r.activate(true);
        }
    }
}

// Rebuilds a body from its enabled, non-trigger colliders while keeping its pivot in place. The
// pivot is read first because it depends on the old comOffset, which is replaced below.
void WorldImpl::RebuildRigid(BodyId id, BodyRecord& b) {
    const btTransform pivot = PivotTransform(b);
    ClearCompound(b);

    // Mass is shared among the solid colliders by volume; the centre of mass is their weighted centre.
    float totalVolume = 0.0f;
    for (ColliderId cid : b.colliders) {
        const ColliderRecord* c = colliders.Get(cid);
        if (c && c->desc.enabled && !c->desc.isTrigger) {
            b.children.push_back(cid);
            // The floor gives meshes, whose volume is 0, a tiny weight and keeps the divisions
            // below valid: a lone mesh gets 1e-9 / 1e-9 = 1, the whole mass.
            totalVolume += std::max(1e-9f, ShapeVolume(c->desc.shape));
        }
    }
    btVector3 com(0, 0, 0);
    for (ColliderId cid : b.children) {
        const ColliderRecord& c = *colliders.Get(cid);
        // Each collider's local position is taken as its centre, so two equal boxes at x = 0 and x
        // = 2 put the centre of mass at x = 1.
        com += ToBt(c.desc.localPose.position) * (std::max(1e-9f, ShapeVolume(c.desc.shape)) / totalVolume);
    }
    b.comOffset = com;

    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    b.layerBits = 0;
    b.collidesWith = 0;
    for (std::size_t i = 0; i < b.children.size(); ++i) {
        ColliderRecord& c = *colliders.Get(b.children[i]);
        // With mass 10 and volumes 1 and 3, the colliders get 2.5 and 7.5.
        const float m = b.mass * std::max(1e-9f, ShapeVolume(c.desc.shape)) / totalVolume;
        const btVector3 d = ToBt(c.desc.localPose.position) - com;
        const btTransform child(ToBt(c.desc.localPose.rotation.normalized()), d);
        b.compound->addChildShape(child, c.collisionShape());
        c.childIndex = static_cast<int>(i);
        btVector3 local;
        c.collisionShape()->calculateLocalInertia(m, local);
        const btMatrix3x3& rot = child.getBasis();
        const btMatrix3x3 diag(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
        // Turns the shape's own diagonal inertia into the body's axes.
        const btMatrix3x3 rotated = rot * diag * rot.transpose();
        const btScalar d2 = d.length2();
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 3; ++k) {
                // Parallel axis theorem: a mass of 2 at d = (1,0,0) adds nothing about x and 2
                // about each of y and z.
                tensor[r][k] += rotated[r][k] + m * ((r == k ? d2 : 0) - d[r] * d[k]);
            }
        }
        b.layerBits |= LayerBit(c.desc.layer);
        b.collidesWith |= layerMatrix[c.desc.layer & 31];
    }
    // Bullet takes a body's local inertia as three diagonal values, so the products of inertia are
    // dropped.
    btVector3 inertia(tensor[0][0], tensor[1][1], tensor[2][2]);
    // With no solid collider there is no shape to derive inertia from, so a tenth of the mass is
    // used per axis: mass 10 gives 1. The floor below matters because Bullet reads zero inertia as
    // unable to turn.
    if (b.children.empty()) inertia = btVector3(1, 1, 1) * (0.1f * b.mass);
    inertia.setMax(btVector3(1e-6f, 1e-6f, 1e-6f));

    // A lone collider without a local rotation is the body's shape itself: Bullet sweeps only convex
    // bodies for continuous collision, and a single shape is cheaper than a compound.
    btCollisionShape* shape = b.emptyShape.get();
    // Only the rotation needs checking: with one child the centre of mass is the collider's own
    // position, so its offset within the body is zero.
    if (b.children.size() == 1 &&
        Quaternion::Angle(colliders.Get(b.children.front())->desc.localPose.rotation, {}) < 1e-3f) {
        shape = colliders.Get(b.children.front())->collisionShape();
        b.compound->removeChildShapeByIndex(0);
    } else if (!b.children.empty()) {
        shape = b.compound.get();
    }
    b.rigid->setCollisionShape(shape);
    b.inertia = inertia;
    // A Bullet body has a single friction and restitution, so the first solid collider's material
    // stands for the whole body.
    if (!b.children.empty()) {
        const ColliderRecord& first = *colliders.Get(b.children.front());
        b.rigid->setFriction(first.desc.material.friction);
        b.rigid->setRestitution(first.desc.material.bounciness);
    }
    // Puts the pivot back where it was, using the new comOffset. It is done as a teleport so that
    // the shifted centre of mass is not seen as motion.
    SetRigidPivot(b, pivot, true);
    AddBodyToWorld(b);
    // Constraint frames are relative to the centre of mass, which may have moved. The loop runs
    // over a copy so that it stays valid if recreating a joint edits b.joints.
    for (JointId j : std::vector<JointId>(b.joints))
        RecreateJoint(j);
    (void)id;
}

// The overlap filter is asked when a pair forms, not on every step. Refreshing the proxy drops its
// cached pairs so that they are judged again; objects outside the broad phase are skipped.
void WorldImpl::RefreshPairs(btCollisionObject* object) {
    if (object && object->getBroadphaseHandle()) world->refreshBroadphaseProxy(object);
}

// Brings existing pairs in line with a changed layerMatrix. A pair judged while the other body
// still has its old mask is judged again when that body's turn comes.
void WorldImpl::RefreshAllPairs() {
    bodies.ForEach([&](BodyId, BodyRecord& b) {
        if (!b.rigid) return;
        b.collidesWith = 0;
        for (ColliderId cid : b.children) {
            if (const ColliderRecord* c = colliders.Get(cid))
                b.collidesWith |= layerMatrix[c->desc.layer & 31];
        }
        if (b.inWorld) RefreshPairs(b.rigid.get());
    });
    colliders.ForEach([&](ColliderId, ColliderRecord& c) {
        if (c.inWorld) RefreshPairs(c.object.get());
    });
}

// Shortens long or infinite rays to just past the farthest corner of the broad-phase bounds. For
// bounds of -10 to 10 on each axis and an origin at the centre, the limit is about 17.3 + 1 =
// 18.3.
float WorldImpl::ClampRayLength(const btVector3& origin, float maxDistance) const {
    // Written as a negation so that NaN also gives 0.
    if (!(maxDistance > 0.0f)) return 0.0f;
    btVector3 mn, mx;
    broadphase->getBroadphaseAabb(mn, mx);
    float farthest = 0.0f;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the minimum or maximum on x, y and z, which visits all
        // eight corners.
        const btVector3 corner(i & 1 ? mx.x() : mn.x(), i & 2 ? mx.y() : mn.y(), i & 4 ? mx.z() : mn.z());
        farthest = std::max(farthest, (corner - origin).length());
    }
    if (!std::isfinite(farthest) || farthest > 1e7f) farthest = 1e7f;
    return std::min(maxDistance, farthest + 1.0f);
}

void WorldImpl::OnPreTick(float dt) {
    bodies.ForEach([&](BodyId, BodyRecord& b) {
        if (!b.rigid || !b.inWorld) return;
        // Read before drag and before the solver runs. With several internal steps, the value from
        // the last one remains.
        b.stepStartVelocity = FromBt(b.rigid->getLinearVelocity());
        if (!b.kinematic && b.rigid->isActive()) {
            // Dividing instead of subtracting means strong drag can never reverse the motion:
            // speed 10 with drag 2 and dt 0.02 becomes 10 / 1.04, about 9.62.
            if (b.drag > 0.0f)
                b.rigid->setLinearVelocity(b.rigid->getLinearVelocity() / (1.0f + dt * b.drag));
            if (b.angularDrag > 0.0f)
                b.rigid->setAngularVelocity(b.rigid->getAngularVelocity() / (1.0f + dt * b.angularDrag));
        }
        // Differing counts mean some colliders are not part of the body's shape, and their own
        // objects have to be moved along with it.
        if (b.colliders.size() != b.children.size()) SyncAttachedObjects(b);
    });
}

// Emits one raw contact per touching manifold point, then lets the tracker update its pairs.
// Manifolds can exist without points when only the bounds overlap.
void WorldImpl::CollectEvents() {
    std::vector<RawContact>& raw = tracker.raw();
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        const PairSide s0 = SideOf(*this, o0);
        const PairSide s1 = SideOf(*this, o1);
        if (!s0.known || !s1.known) continue;
        const bool trigger = s0.trigger || s1.trigger;
        const bool awake = ObjectIsAwake(o0) || ObjectIsAwake(o1);
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() > kTouchDistance) continue;
            // Colliders are resolved per point because one manifold between two bodies can cover
            // several of their children.
            const ColliderId c0 = ColliderOf(o0, pt.m_index0);
            const ColliderId c1 = ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1) continue;
            // Gives each pair a fixed order whichever way round Bullet stores it: a trigger comes
            // before a solid collider, and otherwise the lower id comes first. A solid o0 against
            // a trigger o1 is swapped, so the trigger becomes a.
            const bool swap = trigger ? (s0.trigger && s1.trigger ? c1 < c0 : !s0.trigger) : c1 < c0;
            RawContact rc;
            rc.a = swap ? c1 : c0;
            rc.b = swap ? c0 : c1;
            rc.trigger = trigger;
            rc.awake = awake;
            rc.point.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            // Bullet's normal points from its second object to its first; flipping it on a swap
            // keeps it pointing from b towards a.
            rc.point.normal = FromBt(swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB);
            rc.point.separation = pt.getDistance();
            rc.point.impulse = pt.getAppliedImpulse();
            raw.push_back(rc);
        }
    }
    auto velocityOf = [&](const ColliderRecord* c) {
        if (!c) return Vector3{};
        if (const ControllerRecord* k = controllers.Get(c->controller)) return k->velocity;
        const BodyRecord* b = bodies.Get(c->body);
        // Uses the velocity from before the solver ran, so a bounce does not hide the speed of
        // impact. Anything without a controller or rigid body counts as still.
        return b && b->rigid ? b->stepStartVelocity : Vector3{};
    };
    // Either record may be null if its collider is gone; its ids are then left unset and its
    // velocity counts as zero.
    tracker.Update([&](ColliderId a, ColliderId b, PairInfo& info) {
        const ColliderRecord* ca = colliders.Get(a);
        const ColliderRecord* cb = colliders.Get(b);
        if (ca) {
            info.bodyA = ca->body;
            info.colliderUserA = ca->desc.userId;
            if (const BodyRecord* body = bodies.Get(ca->body)) info.bodyUserA = body->userId;
        }
        if (cb) {
            info.bodyB = cb->body;
            info.colliderUserB = cb->desc.userId;
            if (const BodyRecord* body = bodies.Get(cb->body)) info.bodyUserB = body->userId;
        }
        info.relativeVelocity = velocityOf(ca) - velocityOf(cb);
    });
}

}  // namespace engine::detail
