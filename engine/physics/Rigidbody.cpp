/*
 * Ties the component's settings to a body in the physics world, with the body_ handle deciding
 * where each call goes. Enabling builds a body from the stored settings and the transform, hands
 * over the waiting velocities and then takes in colliders; disabling queues those colliders again
 * and destroys the body. Setting changes are stored first and forwarded if a body exists, so they
 * survive a disable and enable. Without a body, velocities use the pending members and poses use
 * the transform.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/PhysicsSystem.h"

namespace engine {

using detail::PhysicsSystem;

// The names bind to the members and not to the setters, so a mass written this way skips SetMass's
// check; OnEnable tests it again.
ENGINE_REGISTER(Rigidbody, "Rigidbody") {
    r.Field("mass", &Rigidbody::mass_);
    r.Field("drag", &Rigidbody::drag_);
    r.Field("angularDrag", &Rigidbody::angularDrag_);
    r.Field("useGravity", &Rigidbody::useGravity_);
    r.Field("isKinematic", &Rigidbody::isKinematic_);
    r.Field("interpolation", &Rigidbody::interpolation_);
    r.Field("constraints", &Rigidbody::constraints_);
    r.Field("collisionDetectionMode", &Rigidbody::collisionDetectionMode_);
}

namespace {

// The world of a body that is in it; null otherwise.
PhysicsWorld* WorldOf(BodyId body) {
    // Existing() may return null, and the callers then behave as if the component had no body.
    PhysicsSystem* sys = PhysicsSystem::Existing();
    return sys && body ? &sys->world() : nullptr;
}

}  // namespace

// Does the cleanup still outstanding: after OnDisable and OnDestroy have run, body_ and userId_
// are empty and both branches are skipped. Colliders drop their link before the body is destroyed,
// but are not queued for a new one as in OnDisable.
Rigidbody::~Rigidbody() {
    if (PhysicsSystem* sys = PhysicsSystem::Existing()) {
        if (body_) {
            for (const Ref<Collider>& c : colliders_)
                if (Collider* collider = c.get()) collider->ForgetBody();
            sys->world().DestroyBody(body_);
            sys->RemoveLive(this);
        }
        if (userId_) sys->UnregisterRigidbody(userId_);
    }
}

// ---- Lifecycle --------------------------------------------------------------------------------------

void Rigidbody::Awake() {
    // Zero means not registered. OnEnable makes the same test, so whichever runs first registers
    // and the id is kept through later disables.
    if (!userId_) userId_ = PhysicsSystem::Get().RegisterRigidbody(this);
}

void Rigidbody::OnEnable() {
    PhysicsSystem& sys = PhysicsSystem::Get();
    if (!userId_) userId_ = sys.RegisterRigidbody(this);
    // Written as a negated comparison so that NaN fails too; isfinite then rejects infinity. A bad
    // value is replaced here because the body needs some mass, whereas SetMass can keep the old
    // one.
    if (!(mass_ > 0.0f) || !std::isfinite(mass_)) {
        Debug::LogError("{}: mass {} is not positive; using 1", DebugPath(), mass_);
        mass_ = 1.0f;
    }
    BodyDesc desc;
    desc.type = BodyType::Rigid;
    // Read at enable time, so moves made on the transform while disabled count.
    desc.pose = TransformPose();
    desc.userId = userId_;
    desc.mass = mass_;
    desc.drag = drag_;
    desc.angularDrag = angularDrag_;
    desc.isKinematic = isKinematic_;
    desc.useGravity = useGravity_;
    desc.interpolation = interpolation_;
    desc.constraints = constraints_;
    desc.collisionDetection = collisionDetectionMode_;
    PhysicsWorld& world = sys.world();
    body_ = world.CreateBody(desc);
    // Without a body the pending velocities stay stored, and the component is neither live nor
    // given colliders.
    if (!body_) return;
    world.SetVelocity(body_, pendingVelocity_);
    world.SetAngularVelocity(body_, pendingAngularVelocity_);
    // Cleared once used, so they apply to one entry only: a velocity of (0, 5, 0) set before
    // enabling starts the body with it, but disabling and enabling again starts from zero.
    pendingVelocity_ = pendingAngularVelocity_ = {};
    movedByScript_ = false;
    sys.AddLive(this);
    // Comes last because body_ must be valid before colliders attach to it.
    AdoptColliders();
}

void Rigidbody::OnDisable() {
    PhysicsSystem* sys = PhysicsSystem::Existing();
    if (!sys || !body_) return;
    // The colliders lose their world handles with the body and look for a new one at the next step;
    // those going away with this object leave that queue in their own OnDisable.
    for (const Ref<Collider>& c : colliders_) {
        if (Collider* collider = c.get()) {
            collider->ForgetBody();
            sys->QueueAttach(collider);
        }
    }
    colliders_.clear();
    sys->world().DestroyBody(body_);
    // An empty handle sends later calls down their no-body paths and keeps the destructor from
    // destroying the body twice.
    body_ = {};
    sys->RemoveLive(this);
}

// The id is released here and not in OnDisable, since a disabled component may be enabled again.
// Zeroing it stops the destructor from unregistering a second time.
void Rigidbody::OnDestroy() {
    if (PhysicsSystem* sys = PhysicsSystem::Existing(); sys && userId_) sys->UnregisterRigidbody(userId_);
    userId_ = 0;
}

void Rigidbody::AdoptColliders() {
    for (Collider* c : GetComponentsInChildren<Collider>(false)) {
        if (!c->isActiveAndEnabled() || !c->joinsBodies() || !c->id_ || c->attached_.get() == this) continue;
        // A collider below a nested Rigidbody can belong to that one, so each collider's own
        // search decides.
        if (c->FindBody() != this) continue;
        // Detaching first drops whatever world handles the collider held before it joins this
        // body.
        c->DetachFromWorld();
        c->AttachToWorld();
    }
}

Pose Rigidbody::TransformPose() const {
    const Transform* t = transform();
    return {t->position(), t->rotation()};
}

void Rigidbody::WritePose(const Pose& pose) {
    transform()->SetPositionAndRotation(pose.position, pose.rotation);
}

// ---- Settings ---------------------------------------------------------------------------------------

void Rigidbody::SetMass(float mass) {
    // Zero, negative, NaN and infinite masses leave both field and body as they were: with mass 2,
    // SetMass(-3) logs and stays at 2.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Debug::LogError("{}: mass {} is not positive; it stays {}", DebugPath(), mass, mass_);
        return;
    }
    mass_ = mass;
    if (PhysicsWorld* w = WorldOf(body_)) w->SetMass(body_, mass);
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    // With no body the stored value is enough, as OnEnable copies it into the BodyDesc. The other
    // setting setters work the same way.
    if (PhysicsWorld* w = WorldOf(body_)) w->SetDrag(body_, drag);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = angularDrag;
    if (PhysicsWorld* w = WorldOf(body_)) w->SetAngularDrag(body_, angularDrag);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (PhysicsWorld* w = WorldOf(body_)) w->SetUseGravity(body_, useGravity);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    isKinematic_ = isKinematic;
    if (PhysicsWorld* w = WorldOf(body_)) w->SetKinematic(body_, isKinematic);
}

void Rigidbody::SetInterpolation(RigidbodyInterpolation interpolation) {
    interpolation_ = interpolation;
    if (PhysicsWorld* w = WorldOf(body_)) w->SetInterpolation(body_, interpolation);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    // Bits outside kFreezeAll are dropped, and the masked value is what the body receives, so the
    // two agree.
    constraints_ = static_cast<RigidbodyConstraints>(constraints & kFreezeAll);
    if (PhysicsWorld* w = WorldOf(body_)) w->SetConstraints(body_, constraints_);
}

// Changes the rotation bits alone; position freezes stay. Passing false also clears a single
// frozen rotation axis, for which freezeRotation() already returned false.
void Rigidbody::SetFreezeRotation(bool freeze) {
    SetConstraints(static_cast<RigidbodyConstraints>(
        freeze ? (constraints_ | kFreezeRotation) : (constraints_ & ~std::uint32_t{kFreezeRotation})));
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    collisionDetectionMode_ = mode;
    if (PhysicsWorld* w = WorldOf(body_)) w->SetCollisionDetection(body_, mode);
}

// ---- State ------------------------------------------------------------------------------------------

Vector3 Rigidbody::velocity() const {
    PhysicsWorld* w = WorldOf(body_);
    return w ? w->GetVelocity(body_) : pendingVelocity_;
}

// Writes one place only: a pending copy made while in the world would be applied again at the next
// enable.
void Rigidbody::SetVelocity(Vector3 velocity) {
    if (PhysicsWorld* w = WorldOf(body_))
        w->SetVelocity(body_, velocity);
    else
        pendingVelocity_ = velocity;
}

Vector3 Rigidbody::angularVelocity() const {
    PhysicsWorld* w = WorldOf(body_);
    return w ? w->GetAngularVelocity(body_) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    if (PhysicsWorld* w = WorldOf(body_))
        w->SetAngularVelocity(body_, angularVelocity);
    else
        pendingAngularVelocity_ = angularVelocity;
}

Vector3 Rigidbody::position() const {
    PhysicsWorld* w = WorldOf(body_);
    return w ? w->GetBodyPose(body_).position : transform()->position();
}

void Rigidbody::SetPosition(Vector3 position) {
    // SetBodyPose takes a whole pose, so the rotation is read back from the body, not from a
    // transform that may be interpolated.
    if (PhysicsWorld* w = WorldOf(body_)) w->SetBodyPose(body_, {position, w->GetBodyPose(body_).rotation});
    // Also written at once, so transform readers need not wait for a step; without a body this is
    // the whole effect.
    transform()->SetPosition(position);
}

Quaternion Rigidbody::rotation() const {
    PhysicsWorld* w = WorldOf(body_);
    return w ? w->GetBodyPose(body_).rotation : transform()->rotation();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    if (PhysicsWorld* w = WorldOf(body_)) w->SetBodyPose(body_, {w->GetBodyPose(body_).position, rotation});
    transform()->SetRotation(rotation);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    PhysicsWorld* w = WorldOf(body_);
    return w ? w->GetWorldCenterOfMass(body_) : transform()->position();
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    PhysicsWorld* w = WorldOf(body_);
    // Without a body the point and the pending spin are ignored: a pending velocity of (1, 0, 0)
    // is returned for every point.
    return w ? w->GetPointVelocity(body_, worldPoint) : pendingVelocity_;
}

void Rigidbody::MovePosition(Vector3 position) {
    if (PhysicsWorld* w = WorldOf(body_)) {
        w->MovePosition(body_, position);
        // The transform is left alone here; the flag records that a script asked for the move.
        // MoveRotation shares it.
        movedByScript_ = true;
    } else {
        transform()->SetPosition(position);
    }
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (PhysicsWorld* w = WorldOf(body_)) {
        w->MoveRotation(body_, rotation);
        movedByScript_ = true;
    } else {
        transform()->SetRotation(rotation);
    }
}

// ---- Forces -----------------------------------------------------------------------------------------

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (PhysicsWorld* w = WorldOf(body_)) w->AddForce(body_, force, mode);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    if (PhysicsWorld* w = WorldOf(body_)) w->AddRelativeForce(body_, force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (PhysicsWorld* w = WorldOf(body_)) w->AddTorque(body_, torque, mode);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    if (PhysicsWorld* w = WorldOf(body_)) w->AddRelativeTorque(body_, torque, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (PhysicsWorld* w = WorldOf(body_)) w->AddForceAtPosition(body_, force, position, mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    PhysicsSystem* sys = PhysicsSystem::Existing();
    // Returns before the flush, so a call without a body leaves the attach queue untouched.
    if (!sys || !body_) return;
    // The closest point is taken on the colliders, so queued colliders must have found their body.
    sys->Flush();
    sys->world().AddExplosionForce(body_, explosionForce, explosionPosition, explosionRadius, upwardsModifier,
                                   mode);
}

// Reports false without a body, so false alone does not prove the body is being simulated.
bool Rigidbody::IsSleeping() const {
    PhysicsWorld* w = WorldOf(body_);
    return w && w->IsSleeping(body_);
}

void Rigidbody::Sleep() {
    if (PhysicsWorld* w = WorldOf(body_)) w->Sleep(body_);
}

void Rigidbody::WakeUp() {
    if (PhysicsWorld* w = WorldOf(body_)) w->WakeUp(body_);
}

}  // namespace engine
