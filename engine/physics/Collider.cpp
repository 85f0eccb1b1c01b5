/*
 * Puts a component's shape into the physics world and keeps it in step with the object. Enabling
 * looks for a body up the transform chain, then scales and checks the shape and adds it to that
 * body, or to a static body made for this collider alone. What the world was given is remembered
 * in applied_, so a later sync sends only differences. A null id_ means the collider is out of the
 * world; the material and trigger setters then just store their value for the next attach.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsSystem.h"
#include "engine/physics/detail/PoseMath.h"
#include "engine/physics/detail/ShapeGeometry.h"

namespace engine {

using detail::PhysicsSystem;

ENGINE_REGISTER(Collider, "Collider") {
    r.Field("isTrigger", &Collider::isTrigger_);
    r.Field("friction", &Collider::friction_);
    r.Field("bounciness", &Collider::bounciness_);
}

namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// How long a unit vector of the shape's own space becomes under the object's scale.
float Stretch(Quaternion offset, Vector3 axis, Vector3 scale) {
    // With an offset that turns local up onto the object's x axis and a scale of (3, 1, 1), up
    // becomes (3, 0, 0), so the result is 3.
    return Vector3::Scale(offset * axis, scale).magnitude();
}

ColliderShape Scaled(ColliderShape s, Quaternion offset, Vector3 scale) {
    // Sizes need magnitudes: under a scale of (-2, -2, -2) a sphere would otherwise get a negative
    // radius.
    scale = Abs(scale);
    switch (s.type) {
        case ShapeType::Box:
            s.halfExtents = {s.halfExtents.x * Stretch(offset, Vector3::right(), scale),
                             s.halfExtents.y * Stretch(offset, Vector3::up(), scale),
                             s.halfExtents.z * Stretch(offset, Vector3::forward(), scale)};
            break;
        case ShapeType::Sphere:
            // A sphere has one radius, so the largest axis wins: scale (1, 3, 2) turns radius 0.5
            // into 1.5.
            s.radius *= std::max({scale.x, scale.y, scale.z});
            break;
        case ShapeType::Capsule: {
            // The two cross axes share one radius, so the larger stretch is used, while height
            // follows the capsule's own y. Unturned, scale (2, 3, 1) makes radius 0.5 and height 2
            // into 1 and 6.
            const float radial = std::max(Stretch(offset, Vector3::right(), scale),
                                          Stretch(offset, Vector3::forward(), scale));
            s.radius *= radial;
            s.height *= Stretch(offset, Vector3::up(), scale);
            break;
        }
        case ShapeType::Mesh:
            s.meshScale = Vector3::Scale(s.meshScale, scale);
            break;
    }
    return s;
}

// The world box around a placed shape.
Bounds ShapeBounds(const ColliderShape& s, const Pose& pose) {
    const Quaternion& q = pose.rotation;
    switch (s.type) {
        case ShapeType::Box: {
            // Each turned half axis adds its absolute reach on every world axis. Half extents of 1
            // turned 45 degrees about y reach 0.707 + 0.707, about 1.41, along x and z.
            const Vector3 ext = Abs(q * Vector3{s.halfExtents.x, 0, 0}) +
                                Abs(q * Vector3{0, s.halfExtents.y, 0}) +
                                Abs(q * Vector3{0, 0, s.halfExtents.z});
            return {pose.position, ext};
        }
        case ShapeType::Sphere:
            return {pose.position, Vector3::one() * std::fabs(s.radius)};
        case ShapeType::Capsule: {
            const float r = std::fabs(s.radius);
            // Half the line between the cap centres: height 2 and radius 0.5 give 0.5. When the
            // caps fill the whole height it stops at 0 and the box is that of a sphere.
            const float half = std::max(0.0f, std::fabs(s.height) * 0.5f - r);
            return {pose.position, Abs(q * Vector3{0, half, 0}) + Vector3::one() * r};
        }
        case ShapeType::Mesh: {
            if (!s.mesh || s.mesh->vertices.empty()) return {pose.position, {}};
            // Grown from the first vertex, not from the pose, because the mesh need not contain
            // its own origin.
            Bounds b{pose.position + q * Vector3::Scale(s.meshScale, s.mesh->vertices.front()), {}};
            for (const Vector3& v : s.mesh->vertices)
                b.Encapsulate(pose.position + q * Vector3::Scale(s.meshScale, v));
            return b;
        }
    }
    return {pose.position, {}};
}

}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    if (PhysicsSystem* sys = PhysicsSystem::Existing()) {
        // The derived part is already gone here, so this is the base detach whatever class the
        // collider had.
        if (id_ || staticBody_) Collider::DetachFromWorld();
        if (userId_) sys->UnregisterCollider(userId_);
    }
}

// ---- Lifecycle --------------------------------------------------------------------------------------

void Collider::Awake() {
    if (!userId_) userId_ = PhysicsSystem::Get().RegisterCollider(this);
}

void Collider::OnEnable() {
    // Repeated from Awake so that the id exists whichever runs first; it must be set before
    // attaching, which copies it into the collider's description.
    if (!userId_) userId_ = PhysicsSystem::Get().RegisterCollider(this);
    AttachToWorld();
}

void Collider::OnDisable() {
    DetachFromWorld();
    // A collider may be waiting in the attach queue instead of being in the world, so that request
    // is withdrawn too.
    if (PhysicsSystem* sys = PhysicsSystem::Existing()) sys->CancelAttach(this);
}

void Collider::OnDestroy() {
    if (PhysicsSystem* sys = PhysicsSystem::Existing(); sys && userId_) sys->UnregisterCollider(userId_);
    // Zero means unregistered, which keeps the destructor from unregistering the same id again.
    userId_ = 0;
}

// ---- Placement --------------------------------------------------------------------------------------

Rigidbody* Collider::FindBody() const {
    // The search starts at the collider's own object, so a body there wins over one on a parent. A
    // body that is not in the world is passed over and the climb goes on.
    for (Transform* t = transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* body = dynamic_cast<Rigidbody*>(c.get());
            if (body && body->IsAlive() && body->InWorld()) return body;
        }
    }
    return nullptr;
}

// With a body, the shape's pose is expressed relative to that body and bodyPose stays at its
// default. Without one, the object's pose becomes the body's pose and local is only the offset.
// The offset is scaled first, since poses carry no scale: a centre of (0, 1, 0) under scale 2 sits
// at (0, 2, 0).
Collider::Placement Collider::ComputePlacement(const Rigidbody* body) const {
    const Transform* t = transform();
    ColliderShape shape;
    Pose offset;
    DescribeShape(shape, offset);
    const Vector3 scale = t->lossyScale();
    Placement p;
    p.shape = Scaled(shape, offset.rotation, scale);
    offset.position = Vector3::Scale(offset.position, scale);
    const Pose object{t->position(), t->rotation()};
    if (body) {
        p.local = detail::Relative(body->TransformPose(), detail::Compose(object, offset));
    } else {
        p.bodyPose = object;
        p.local = offset;
    }
    return p;
}

ColliderShape Collider::worldShape() const {
    return ComputePlacement(nullptr).shape;
}

Pose Collider::worldPose() const {
    // Asking for a placement without a body keeps the full object pose in bodyPose, so composing
    // the two gives the world pose even for a collider that belongs to a Rigidbody.
    const Placement p = ComputePlacement(nullptr);
    return detail::Compose(p.bodyPose, p.local);
}

bool Collider::isStatic() const {
    return FindBody() == nullptr;
}

Rigidbody* Collider::attachedRigidbody() const {
    return attached_.get();
}

Bounds Collider::bounds() const {
    return ShapeBounds(worldShape(), worldPose());
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    PhysicsSystem* sys = PhysicsSystem::Existing();
    if (!sys || !id_) return position;
    sys->Flush();
    return sys->world().ClosestPoint(id_, position);
}

// ---- Joining and leaving the world ------------------------------------------------------------------

void Collider::AttachToWorld() {
    PhysicsSystem& sys = PhysicsSystem::Get();
    PhysicsWorld& world = sys.world();
    if (!hasShape()) return;
    Rigidbody* body = FindBody();
    const Placement p = ComputePlacement(body);
    // Checked before anything is created, so a refused shape leaves no static body behind.
    if (const std::string problem = detail::ValidateShape(p.shape); !problem.empty()) {
        Debug::LogError("{}: {}; the collider stays out of the physics world", DebugPath(), problem);
        return;
    }
    if (body && p.shape.type == ShapeType::Mesh) {
        Debug::LogError(
            "{}: a MeshCollider cannot be part of the Rigidbody of {}; it stays out of the physics world",
            DebugPath(), body->DebugPath());
        return;
    }
    ColliderDesc desc;
    desc.shape = p.shape;
    desc.localPose = p.local;
    desc.isTrigger = isTrigger_;
    desc.layer = std::clamp(gameObject()->layer(), 0, kPhysicsLayerCount - 1);
    desc.userId = userId_;
    desc.material = {friction_, bounciness_};
    if (body) {
        id_ = world.AddCollider(body->body_, desc);
        if (id_) {
            // Linked both ways only once the world has accepted the collider; detaching undoes
            // both links.
            attached_ = body;
            body->colliders_.emplace_back(this);
        }
    } else {
        BodyDesc bodyDesc;
        bodyDesc.type = BodyType::Static;
        bodyDesc.pose = p.bodyPose;
        staticBody_ = world.CreateBody(bodyDesc);
        id_ = world.AddCollider(staticBody_, desc);
        // The static body exists for this collider alone, so it goes when the collider is refused.
        if (!id_) {
            world.DestroyBody(staticBody_);
            staticBody_ = {};
        }
    }
    if (!id_) {
        Debug::LogError("{}: the physics world refused the collider (see the error above)", DebugPath());
        return;
    }
    // The baseline for SyncToWorld; it must match what the world was just given.
    applied_ = p;
    appliedLayer_ = desc.layer;
    sys.AddLive(this);
    sys.ApplyIgnores(this);
}

void Collider::DetachFromWorld() {
    PhysicsSystem* sys = PhysicsSystem::Existing();
    if (sys) {
        PhysicsWorld& world = sys->world();
        // A shared Rigidbody outlives the collider, so only the collider is removed. A static body
        // is destroyed and takes its collider with it. The last case is an id without either body,
        // as a subclass can set through SetColliderId.
        if (Rigidbody* body = attached_.get()) {
            std::erase(body->colliders_, Ref<Collider>(this));
            world.RemoveCollider(id_);
        } else if (staticBody_) {
            world.DestroyBody(staticBody_);
        } else if (id_) {
            world.RemoveCollider(id_);
        }
        sys->RemoveLive(this);
    }
    id_ = {};
    staticBody_ = {};
    attached_.reset();
}

// The body has already taken its colliders out of the world, so the handles are cleared without a
// RemoveCollider call on a dead id.
void Collider::ForgetBody() {
    id_ = {};
    attached_.reset();
    if (PhysicsSystem* sys = PhysicsSystem::Existing()) sys->RemoveLive(this);
}

void Collider::SyncToWorld(bool transformChanged) {
    PhysicsWorld& world = PhysicsSystem::Get().world();
    const int layer = std::clamp(gameObject()->layer(), 0, kPhysicsLayerCount - 1);
    // Compared before the early return below, because a layer can change while the transform stays
    // still.
    if (layer != appliedLayer_) {
        world.SetColliderLayer(id_, layer);
        appliedLayer_ = layer;
    }
    if (!transformChanged) return;
    Rigidbody* body = attached_.get();
    const Placement p = ComputePlacement(body);
    if (!detail::SameShape(p.shape, applied_.shape)) {
        if (const std::string problem = detail::ValidateShape(p.shape); problem.empty()) {
            world.SetColliderShape(id_, p.shape);
            // Recorded only on success. After a refusal the old shape stays here, so a later valid
            // size still counts as a change.
            applied_.shape = p.shape;
        } else {
            Debug::LogError("{}: {}; the collider keeps its previous size", DebugPath(), problem);
        }
    }
    // Only a static collider has its own body to move; for the others bodyPose was never filled
    // in. Moving a static object from x = 0 to 5 changes bodyPose and leaves local alone.
    if (!body && !detail::Near(p.bodyPose, applied_.bodyPose)) {
        world.SetBodyPose(staticBody_, p.bodyPose);
        applied_.bodyPose = p.bodyPose;
    }
    if (!detail::Near(p.local, applied_.local)) {
        world.SetColliderLocalPose(id_, p.local);
        applied_.local = p.local;
    }
}

void Collider::ShapeChanged() {
    if (!isActiveAndEnabled()) return;
    if (!hasShape()) {
        DetachFromWorld();
        return;
    }
    if (!id_) {
        // Out of the world because the old shape was refused, or waiting for a body: try again.
        PhysicsSystem* sys = PhysicsSystem::Existing();
        // A queued collider is left to the queue, so it is not attached twice.
        if (sys && !sys->IsQueued(this)) AttachToWorld();
        return;
    }
    // Passes true although the object may not have moved, since false would return before the
    // shape is compared.
    SyncToWorld(true);
}

// ---- Settings ---------------------------------------------------------------------------------------

void Collider::SetIsTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    // A character controller's capsule is always solid.
    if (PhysicsSystem* sys = PhysicsSystem::Existing(); sys && id_ && joinsBodies())
        sys->world().SetColliderTrigger(id_, isTrigger);
}

void Collider::SetFriction(float friction) {
    friction_ = friction;
    // The world takes both values as one material, so the unchanged one is sent along.
    if (PhysicsSystem* sys = PhysicsSystem::Existing(); sys && id_)
        sys->world().SetColliderMaterial(id_, {friction_, bounciness_});
}

void Collider::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    if (PhysicsSystem* sys = PhysicsSystem::Existing(); sys && id_)
        sys->world().SetColliderMaterial(id_, {friction_, bounciness_});
}

}  // namespace engine
