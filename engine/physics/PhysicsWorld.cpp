// The world itself: stepping, layers, events and rigid-body state. Colliders, forces, queries,
// controllers, joints and vehicles live in their own files.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/WorldFilters.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using namespace detail;

// Steps the simulation and gives access to rigid-body state, all of it held in one WorldImpl.
// Settings such as mass, drag and constraints live in the BodyRecord and are pushed to Bullet
// where it needs them, while the live pose and velocity of a rigid body are read from Bullet
// itself. MovePosition and MoveRotation merely queue a target, which the next Step applies before
// simulating. Step ends by collecting the events that Events and Contacts then hand out. Static
// bodies have no Bullet body of their own: their pose sits in the record and their colliders are
// placed one by one.
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<WorldImpl>()) {}
// Defined here because the header only forward-declares WorldImpl, and unique_ptr needs the
// complete type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float dt) {
    WorldImpl& w = *impl_;
    // Written as a negated comparison so that NaN is refused too; a plain dt <= 0 test would let
    // it through.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    // GetRenderPose needs this length to turn its alpha into seconds when extrapolating.
    w.lastStep = dt;

    w.bodies.ForEach([&](BodyId, BodyRecord& b) {
        if (!b.rigid) return;
        // Taken before the queued move is applied, so interpolation starts from where the body
        // stood and not from its target.
        if (b.interpolation != RigidbodyInterpolation::None) b.previousPose = FromBt(w.PivotTransform(b));
        if (!b.hasMovePosition && !b.hasMoveRotation) return;
        // Starting from the current pivot keeps the half that was not queued: a lone MovePosition
        // leaves the rotation alone.
        btTransform pivot = w.PivotTransform(b);
        if (b.hasMovePosition) pivot.setOrigin(ToBt(b.movePosition));
        if (b.hasMoveRotation) pivot.setRotation(ToBt(b.moveRotation.normalized()));
        // A kinematic body keeps its last saved transform, so Bullet derives the velocity of the move.
        w.SetRigidPivot(b, pivot, !b.kinematic);
        // A sleeping body would be left out of the simulation, so it is woken for the move.
        b.rigid->activate(true);
        // A target is used once; without this reset the body would be pulled back to it on every
        // later step.
        b.hasMovePosition = b.hasMoveRotation = false;
    });
    w.vehicles.ForEach([&](VehicleId, VehicleRecord& v) {
        for (int i = 0; i < v.vehicle->getNumWheels(); ++i) {
            // Bullet's vehicle takes the brake as an impulse per step, so the force is scaled by
            // dt: 3000 N over 0.02 s gives 60 N s. It is set anew each step because dt may change.
            v.vehicle->setBrake(v.desc.wheels[i].braked ? v.brakeForce * dt : 0.0f, i);
        }
    });

    // With zero substeps Bullet advances by exactly dt in one go. Otherwise it would accumulate
    // time, split it into fixed substeps and interpolate, which would break the one call, one step
    // rule.
    w.world->stepSimulation(dt, 0, dt);

    w.bodies.ForEach([&](BodyId, BodyRecord& b) {
        // Matching counts mean no collider lives outside the body's children, so the call can be
        // skipped. It has to follow the simulation because it depends on the pose just computed.
        if (b.rigid && b.colliders.size() != b.children.size()) w.SyncAttachedObjects(b);
    });
    w.CollectEvents();
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    WorldImpl& w = *impl_;
    w.world->setGravity(ToBt(gravity));
    // Bullet keeps gravity per body, and a sleeping one would not react to a change. Waking it
    // lets a crate resting on the floor rise when gravity flips.
    w.bodies.ForEach([&](BodyId, BodyRecord& b) {
        if (b.rigid && b.useGravity && !b.kinematic) {
            b.rigid->setGravity(ToBt(gravity));
            b.rigid->activate(true);
        }
    });
}

Vector3 PhysicsWorld::GetGravity() const {
    return FromBt(impl_->world->getGravity());
}

// ---- Layers and ignored pairs ---------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // LayerBit wraps its argument with & 31, so without this check layer 32 would quietly change
    // layer 0.
    if (layerA < 0 || layerA >= kPhysicsLayerCount || layerB < 0 || layerB >= kPhysicsLayerCount) {
        Debug::LogError("PhysicsWorld::IgnoreLayerCollision: layers {} and {} must lie in [0, 31]", layerA,
                        layerB);
        return;
    }
    WorldImpl& w = *impl_;
    // Each pair is written in both rows to keep the matrix symmetric. Ignoring layers 3 and 5
    // clears bit 5 in row 3 and bit 3 in row 5.
    auto set = [&](int row, int column) {
        if (ignore)
            w.layerMatrix[row] &= ~LayerBit(column);
        else
            w.layerMatrix[row] |= LayerBit(column);
    };
    // Thanks to that symmetry, comparing one row is enough to see a change, and a call that
    // changes nothing avoids refreshing all pairs.
    const PhysicsLayerMask before = w.layerMatrix[layerA];
    set(layerA, layerB);
    set(layerB, layerA);
    if (before != w.layerMatrix[layerA]) w.RefreshAllPairs();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kPhysicsLayerCount || layerB < 0 || layerB >= kPhysicsLayerCount)
        return false;
    return (impl_->layerMatrix[layerA] & LayerBit(layerB)) == 0;
}

void PhysicsWorld::IgnoreCollision(ColliderId a, ColliderId b, bool ignore) {
    WorldImpl& w = *impl_;
    ColliderRecord* ca = w.Collider(a);
    ColliderRecord* cb = w.Collider(b);
    if (!ca || !cb) {
        Debug::LogError("PhysicsWorld::IgnoreCollision: a collider handle is not valid");
        return;
    }
    if (!ignore) {
        w.ignoredPairs.erase(WorldImpl::PairKeyOf(a, b));
        return;
    }
    w.ignoredPairs.insert(WorldImpl::PairKeyOf(a, b));
    // Drop the pair's existing contacts so they stop pushing at once.
    auto objectOf = [&](const ColliderRecord& c) -> btCollisionObject* {
        // A collider with its own collision object is found directly; the others are part of the
        // body's compound, so the rigid body stands in for them.
        if (c.object) return c.object.get();
        BodyRecord* body = w.Body(c.body);
        return body && body->rigid ? body->rigid.get() : nullptr;
    };
    btCollisionObject* oa = objectOf(*ca);
    btCollisionObject* ob = objectOf(*cb);
    // An object outside the world has no broad-phase handle, and so no pair to look for.
    if (oa && ob && oa->getBroadphaseHandle() && ob->getBroadphaseHandle()) {
        btOverlappingPairCache* cache = w.broadphase->getOverlappingPairCache();
        // Cleaning frees the pair's collision algorithm and its contacts but leaves the pair in
        // the cache. When the object is a compound, its other colliders can therefore form
        // contacts again on the next step.
        if (btBroadphasePair* pair = cache->findPair(oa->getBroadphaseHandle(), ob->getBroadphaseHandle()))
            cache->cleanOverlappingPair(*pair, w.dispatcher.get());
    }
}

bool PhysicsWorld::GetIgnoreCollision(ColliderId a, ColliderId b) const {
    return impl_->PairIgnored(a, b);
}

// ---- Events ---------------------------------------------------------------------------------------

const std::vector<PhysicsEvent>& PhysicsWorld::Events() const {
    return impl_->tracker.events();
}

std::span<const ContactPoint> PhysicsWorld::Contacts(const PhysicsEvent& event) const {
    const auto& all = impl_->tracker.contacts();
    // An event kept from an earlier step may point past the current contacts: first 6 with count 3
    // needs 9 entries, so with 8 present the result is an empty span.
    if (event.firstContact + event.contactCount > all.size()) return {};
    return std::span<const ContactPoint>(all.data() + event.firstContact, event.contactCount);
}

// ---- Bodies ---------------------------------------------------------------------------------------

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    WorldImpl& w = *impl_;
    BodyRecord b;
    b.type = desc.type;
    b.userId = desc.userId;
    b.pose = {desc.pose.position, desc.pose.rotation.normalized()};
    // Equal poses keep a body drawn before its first step from being blended in from the origin.
    b.previousPose = b.pose;
    if (desc.type == BodyType::Rigid) {
        b.mass = std::isfinite(desc.mass) && desc.mass > 0.0f ? desc.mass : 1.0f;
        // The comparison also catches NaN, which is unequal to the fallback of 1.
        if (b.mass != desc.mass)
            Debug::LogError("PhysicsWorld::CreateBody: mass {} is not positive; using 1", desc.mass);
        // With 0 as the first argument, std::max turns NaN into 0 as well as negative values, so
        // the argument order matters.
        b.drag = std::max(0.0f, desc.drag);
        b.angularDrag = std::max(0.0f, desc.angularDrag);
        b.kinematic = desc.isKinematic;
        b.useGravity = desc.useGravity;
        b.interpolation = desc.interpolation;
        b.constraints = desc.constraints;
        b.collisionDetection = desc.collisionDetection;
        b.compound = std::make_unique<btCompoundShape>();
        b.emptyShape = std::make_unique<btEmptyShape>();
        // The body has no colliders yet, so it starts with an empty shape and a placeholder
        // inertia. The null motion state means poses are read from the body itself.
        btRigidBody::btRigidBodyConstructionInfo info(b.mass, nullptr, b.emptyShape.get(),
                                                      btVector3(1, 1, 1));
        b.rigid = std::make_unique<btRigidBody>(info);
    }
    const BodyId id = w.bodies.Insert(std::move(b));
    // The record was moved into the table, so `b` must not be used from here on; work continues on
    // the stored one.
    BodyRecord& rec = *w.Body(id);
    if (rec.rigid) {
        // Index and generation together let code that meets this object inside Bullet rebuild its
        // BodyId, and the second user index tells it what kind of object it is.
        rec.rigid->setUserIndex(static_cast<int>(id.index));
        rec.rigid->setUserIndex2(kObjectRigidBody);
        rec.rigid->setUserIndex3(static_cast<int>(id.generation));
        w.RebuildRigid(id, rec);
        // The pose is set before the body joins the world, so the broad phase first sees it in its
        // proper place.
        w.SetRigidPivot(rec, ToBt(rec.pose), true);
        w.AddBodyToWorld(rec);
    }
    return id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
    WorldImpl& w = *impl_;
    BodyRecord* b = w.Body(id);
    if (!b) return;
    // Bullet's vehicle and constraints refer to the rigid body, so they must go while it still
    // exists.
    w.DestroyVehicleOf(*b);
    w.DestroyJointsOf(*b);
    w.RemoveBodyFromWorld(*b);
    // The loop runs over a copy, so changes to the body's own list while colliders are destroyed
    // cannot disturb it.
    for (ColliderId c : std::vector<ColliderId>(b->colliders))
        w.DestroyColliderRecord(c, false);
    // Erased last, since `b` points at this record and is used in the steps above.
    w.bodies.Erase(id);
}

bool PhysicsWorld::IsValid(BodyId body) const {
    return impl_->bodies.Get(body) != nullptr;
}

BodyType PhysicsWorld::GetBodyType(BodyId body) const {
    const BodyRecord* b = impl_->Body(body);
    // An invalid handle also reads as Static; use IsValid to tell the two apart.
    return b ? b->type : BodyType::Static;
}

std::uint64_t PhysicsWorld::GetBodyUserId(BodyId body) const {
    const BodyRecord* b = impl_->Body(body);
    return b ? b->userId : 0;
}

// The span looks straight into the body's own list, so do not hold it across a change to its
// colliders or the body's destruction.
std::span<const ColliderId> PhysicsWorld::GetBodyColliders(BodyId body) const {
    const BodyRecord* b = impl_->Body(body);
    return b ? std::span<const ColliderId>(b->colliders) : std::span<const ColliderId>();
}

void PhysicsWorld::SetBodyPose(BodyId body, const Pose& pose) {
    WorldImpl& w = *impl_;
    BodyRecord* b = w.Body(body);
    if (!b) {
        Debug::LogError("PhysicsWorld::SetBodyPose: the body handle is not valid");
        return;
    }
    const Pose p{pose.position, pose.rotation.normalized()};
    if (b->rigid) {
        w.SetRigidPivot(*b, ToBt(p), true);
        // Overwriting the previous pose stops interpolation from drawing the body sliding across
        // the jump.
        b->previousPose = p;
        // A target queued before the teleport would otherwise drag the body away again on the next
        // Step.
        b->hasMovePosition = b->hasMoveRotation = false;
        b->rigid->activate(true);
        return;
    }
    b->pose = p;
    for (ColliderId id : b->colliders) {
        ColliderRecord* c = w.Collider(id);
        if (!c || !c->object) continue;
        // The local pose is applied first, then the body's: an unrotated body at (10,0,0) puts a
        // collider with local offset (0,1,0) at (10,1,0).
        c->object->setWorldTransform(ToBt(p) * ToBt(c->desc.localPose));
        // Refreshing the bounds now lets queries made before the next Step find the collider at
        // its new place. One outside the world has no bounds to update.
        if (c->inWorld) w.world->updateSingleAabb(c->object.get());
    }
}

Pose PhysicsWorld::GetBodyPose(BodyId body) const {
    const BodyRecord* b = impl_->Body(body);
    if (!b) return {};
    // The pivot is the body's own origin, which can differ from the centre of mass that Bullet
    // tracks; see GetWorldCenterOfMass for that.
    return b->rigid ? FromBt(impl_->PivotTransform(*b)) : b->pose;
}

Pose PhysicsWorld::GetRenderPose(BodyId body, float alpha) const {
    const BodyRecord* b = impl_->Body(body);
    if (!b || !b->rigid) return GetBodyPose(body);
    const Pose current = GetBodyPose(body);
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    switch (b->interpolation) {
        case RigidbodyInterpolation::None:
            return current;
        case RigidbodyInterpolation::Interpolate:
            // The drawn pose trails the simulation by up to one step: moving from x = 0 to x = 1
            // with alpha 0.25 draws x = 0.25.
            return {Vector3::Lerp(b->previousPose.position, current.position, alpha),
                    Quaternion::Slerp(b->previousPose.rotation, current.rotation, alpha)};
        case RigidbodyInterpolation::Extrapolate: {
            // Alpha is a fraction of a step, so 0.5 with a 0.02 s step means 0.01 s ahead.
            const float t = alpha * impl_->lastStep;
            const btVector3 w = b->rigid->getAngularVelocity();
            const float angle = w.length() * t;
            // The angular velocity's length is radians per second, and 57.2957795 converts to
            // degrees. Without spin there is no axis, hence the identity. The spin multiplies from
            // the left because its axis is in world space.
            const Quaternion spin =
                angle > 0.0f ? Quaternion::AngleAxis(angle * 57.2957795f, FromBt(w)) : Quaternion{};
            return {current.position + FromBt(b->rigid->getLinearVelocity()) * t, spin * current.rotation};
        }
    }
    return current;
}

void PhysicsWorld::MovePosition(BodyId body, Vector3 position) {
    if (BodyRecord* b = impl_->Rigid(body, "MovePosition")) {
        // Nothing moves until Step; a second call before then replaces the first target.
        b->movePosition = position;
        b->hasMovePosition = true;
    }
}

void PhysicsWorld::MoveRotation(BodyId body, Quaternion rotation) {
    if (BodyRecord* b = impl_->Rigid(body, "MoveRotation")) {
        b->moveRotation = rotation;
        b->hasMoveRotation = true;
    }
}

void PhysicsWorld::SetMass(BodyId body, float mass) {
    BodyRecord* b = impl_->Rigid(body, "SetMass");
    if (!b) return;
    if (!std::isfinite(mass) || mass <= 0.0f) {
        Debug::LogError("PhysicsWorld::SetMass: mass {} is not positive", mass);
        return;
    }
    b->mass = mass;
    // The inertia depends on the mass, so changing the number alone would leave the body turning
    // as if it had its old weight.
    impl_->RebuildRigid(body, *b);
}

float PhysicsWorld::GetMass(BodyId body) const {
    const BodyRecord* b = impl_->Body(body);
    return b && b->rigid ? b->mass : 0.0f;
}

void PhysicsWorld::SetDrag(BodyId body, float drag) {
    if (BodyRecord* b = impl_->Rigid(body, "SetDrag")) b->drag = std::max(0.0f, drag);
}

float PhysicsWorld::GetDrag(BodyId body) const {
    const BodyRecord* b = impl_->Body(body);
    return b ? b->drag : 0.0f;
}

void PhysicsWorld::SetAngularDrag(BodyId body, float angularDrag) {
    if (BodyRecord* b = impl_->Rigid(body, "SetAngularDrag")) b->angularDrag = std::max(0.0f, angularDrag);
}

float PhysicsWorld::GetAngularDrag(BodyId body) const {
    const BodyRecord* b = impl_->Body(body);
    return b ? b->angularDrag : 0.0f;
}

void PhysicsWorld::SetKinematic(BodyId body, bool kinematic) {
    WorldImpl& w = *impl_;
    BodyRecord* b = w.Rigid(body, "SetKinematic");
    // Returning early when nothing changes avoids taking the body out of the world and dropping
    // its contacts.
    if (!b || b->kinematic == kinematic) return;
    b->kinematic = kinematic;
    // Re-adding refreshes Bullet's lists of moving bodies and re-runs the pair filter.
    w.RemoveBodyFromWorld(*b);
    // The flags must change while the body is outside the world, because Bullet reads them when
    // the body is added.
    w.ApplyRigidFlags(*b);
    w.AddBodyToWorld(*b);
    // Colliders with their own objects have separate broad-phase entries, so re-adding the body
    // alone would not filter their pairs again.
    for (ColliderId id : b->colliders) {
        ColliderRecord* c = w.Collider(id);
        if (c && c->inWorld) {
            w.RemoveObjectFromWorld(*c);
            w.AddObjectToWorld(*c);
        }
    }
}

bool PhysicsWorld::IsKinematic(BodyId body) const {
    const BodyRecord* b = impl_->Body(body);
    return b && b->kinematic;
}

void PhysicsWorld::SetUseGravity(BodyId body, bool useGravity) {
    BodyRecord* b = impl_->Rigid(body, "SetUseGravity");
    if (!b) return;
    b->useGravity = useGravity;
    impl_->ApplyRigidFlags(*b);
    // A sleeping body would otherwise keep hanging or resting until something touched it.
    b->rigid->activate(true);
}

bool PhysicsWorld::GetUseGravity(BodyId body) const {
    const BodyRecord* b = impl_->Body(body);
    return b && b->useGravity;
}

void PhysicsWorld::SetInterpolation(BodyId body, RigidbodyInterpolation mode) {
    BodyRecord* b = impl_->Rigid(body, "SetInterpolation");
    if (!b) return;
    // Step does not record previous poses in mode None, so the stored one may be old. Seeding it
    // with the current pose prevents a jump in the first blended frame.
    if (b->interpolation == RigidbodyInterpolation::None) b->previousPose = GetBodyPose(body);
    b->interpolation = mode;
}

RigidbodyInterpolation PhysicsWorld::GetInterpolation(BodyId body) const {
    const BodyRecord* b = impl_->Body(body);
    return b ? b->interpolation : RigidbodyInterpolation::None;
}

void PhysicsWorld::SetConstraints(BodyId body, std::uint32_t constraints) {
    BodyRecord* b = impl_->Rigid(body, "SetConstraints");
    if (!b) return;
    // Bits outside kFreezeAll are dropped, so GetConstraints may return less than was passed in.
    b->constraints = constraints & kFreezeAll;
    impl_->ApplyRigidFlags(*b);
    // Frozen axes also stop moving at once, as they would when set before the body moved.
    const btVector3 lf = b->rigid->getLinearFactor();
    const btVector3 af = b->rigid->getAngularFactor();
    b->rigid->setLinearVelocity(b->rigid->getLinearVelocity() * lf);
    b->rigid->setAngularVelocity(b->rigid->getAngularVelocity() * af);
}

std::uint32_t PhysicsWorld::GetConstraints(BodyId body) const {
    const BodyRecord* b = impl_->Body(body);
    return b ? b->constraints : 0;
}

void PhysicsWorld::SetCollisionDetection(BodyId body, CollisionDetectionMode mode) {
    BodyRecord* b = impl_->Rigid(body, "SetCollisionDetection");
    if (!b) return;
    b->collisionDetection = mode;
    impl_->ApplyRigidFlags(*b);
}

CollisionDetectionMode PhysicsWorld::GetCollisionDetection(BodyId body) const {
    const BodyRecord* b = impl_->Body(body);
    return b ? b->collisionDetection : CollisionDetectionMode::Discrete;
}

void PhysicsWorld::SetVelocity(BodyId body, Vector3 velocity) {
    BodyRecord* b = impl_->Rigid(body, "SetVelocity");
    if (!b || b->kinematic) return;
    // Multiplying by the linear factor keeps a frozen axis still even when the caller asks for
    // speed along it.
    b->rigid->setLinearVelocity(ToBt(velocity) * b->rigid->getLinearFactor());
    b->rigid->activate(true);
}

Vector3 PhysicsWorld::GetVelocity(BodyId body) const {
    const BodyRecord* b = impl_->Body(body);
    return b && b->rigid ? FromBt(b->rigid->getLinearVelocity()) : Vector3{};
}

void PhysicsWorld::SetAngularVelocity(BodyId body, Vector3 angularVelocity) {
    BodyRecord* b = impl_->Rigid(body, "SetAngularVelocity");
    if (!b || b->kinematic) return;
    b->rigid->setAngularVelocity(ToBt(angularVelocity) * b->rigid->getAngularFactor());
    b->rigid->activate(true);
}

Vector3 PhysicsWorld::GetAngularVelocity(BodyId body) const {
    const BodyRecord* b = impl_->Body(body);
    return b && b->rigid ? FromBt(b->rigid->getAngularVelocity()) : Vector3{};
}

Vector3 PhysicsWorld::GetPointVelocity(BodyId body, Vector3 worldPoint) const {
    const BodyRecord* b = impl_->Body(body);
    if (!b || !b->rigid) return {};
    // The offset is measured from the centre of mass, not the pivot, as Bullet adds the spin about
    // that point. At rest but spinning at (0,2,0), a point offset by (1,0,0) moves at (0,0,-2).
    const btVector3 rel = ToBt(worldPoint) - b->rigid->getCenterOfMassPosition();
    return FromBt(b->rigid->getVelocityInLocalPoint(rel));
}

Vector3 PhysicsWorld::GetWorldCenterOfMass(BodyId body) const {
    const BodyRecord* b = impl_->Body(body);
    if (!b) return {};
    return b->rigid ? FromBt(b->rigid->getCenterOfMassPosition()) : b->pose.position;
}

bool PhysicsWorld::IsSleeping(BodyId body) const {
    const BodyRecord* b = impl_->Body(body);
    // Kinematic and static bodies report false, even when they are not moving.
    return b && b->rigid && !b->kinematic && !b->rigid->isActive();
}

void PhysicsWorld::Sleep(BodyId body) {
    BodyRecord* b = impl_->Rigid(body, "Sleep");
    // A body carrying a vehicle is not put to sleep, and neither is a kinematic one.
    if (!b || b->kinematic || b->vehicle) return;
    // Velocities are cleared first, so the body does not resume its old motion when it wakes.
    b->rigid->setLinearVelocity(btVector3(0, 0, 0));
    b->rigid->setAngularVelocity(btVector3(0, 0, 0));
    b->rigid->setActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeUp(BodyId body) {
    if (BodyRecord* b = impl_->Rigid(body, "WakeUp")) b->rigid->activate(true);
}

}  // namespace engine
