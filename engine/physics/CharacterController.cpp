/*
 * Ties a scene object to a capsule controller in the physics world. Attaching creates the
 * controller or enables the existing one again, detaching only disables it, and destruction gives
 * it up. Move carries the transform into the world, moves the controller, writes the result back
 * and then reports the contacts. Height, radius and centre are stored unscaled and multiplied by
 * the object's scale on the way to the world; appliedScale_ remembers the scale last used.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/detail/PhysicsSystem.h"
#include "engine/physics/detail/PoseMath.h"

namespace engine {

using detail::PhysicsSystem;

ENGINE_REGISTER(CharacterController, "CharacterController") {
    r.Field("height", &CharacterController::height_);
    r.Field("radius", &CharacterController::radius_);
    r.Field("center", &CharacterController::center_);
    r.Field("slopeLimit", &CharacterController::slopeLimit_);
    r.Field("stepOffset", &CharacterController::stepOffset_);
    r.Field("skinWidth", &CharacterController::skinWidth_);
    r.Field("minMoveDistance", &CharacterController::minMoveDistance_);
}

namespace {

struct ScaledCapsule {
    float height;
    float radius;
    Vector3 center;
};

// Sizes use absolute scale, while the centre keeps its sign. Height 2, radius 0.5 and centre (0,
// 1, 0) under scale (1, 2, 3) become height 4, radius 1.5 and centre (0, 2, 0).
ScaledCapsule ScaleCapsule(float height, float radius, Vector3 center, Vector3 scale) {
    const float radial = std::max(std::fabs(scale.x), std::fabs(scale.z));
    return {height * std::fabs(scale.y), radius * radial, Vector3::Scale(center, scale)};
}

}  // namespace

// Covers a controller that still exists at this point; after OnDestroy the handle is empty and
// nothing happens here.
CharacterController::~CharacterController() {
    if (PhysicsSystem* sys = PhysicsSystem::Existing(); sys && controller_) {
        sys->RemoveLive(this);
        sys->world().DestroyController(controller_);
        SetColliderId({});
    }
}

// ---- The world --------------------------------------------------------------------------------------

void CharacterController::AttachToWorld() {
    PhysicsSystem& sys = PhysicsSystem::Get();
    PhysicsWorld& world = sys.world();
    // A layer outside the physics range is pulled to the nearest valid one.
    const int layer = std::clamp(gameObject()->layer(), 0, kPhysicsLayerCount - 1);
    // A handle the world no longer recognises is treated like none, and a new controller is made.
    if (!controller_ || !world.IsValid(controller_)) {
        const Vector3 scale = transform()->lossyScale();
        const ScaledCapsule c = ScaleCapsule(height_, radius_, center_, scale);
        CharacterControllerDesc desc;
        desc.position = transform()->position();
        desc.center = c.center;
        desc.height = c.height;
        desc.radius = c.radius;
        desc.slopeLimit = slopeLimit_;
        desc.stepOffset = stepOffset_;
        desc.skinWidth = skinWidth_;
        desc.minMoveDistance = minMoveDistance_;
        desc.layer = layer;
        desc.userId = userId();
        controller_ = world.CreateController(desc);
        // Returning here leaves the handle empty and the component out of the live list, so Move
        // and the setters see no controller.
        if (!controller_) {
            Debug::LogError("{}: the physics world refused the character controller", DebugPath());
            return;
        }
        appliedScale_ = scale;
    } else {
        world.SetControllerLayer(controller_, layer);
        // The object may have moved while disabled, so the position is set before enabling;
        // otherwise the capsule would reappear at its old place. FollowTransform then catches up
        // with a changed scale.
        world.SetControllerPosition(controller_, transform()->position());
        world.SetControllerEnabled(controller_, true);
        FollowTransform();
    }
    SetColliderId(world.GetControllerCollider(controller_));
    sys.AddLive(this);
    sys.ApplyIgnores(this);
}

void CharacterController::DetachFromWorld() {
    PhysicsSystem* sys = PhysicsSystem::Existing();
    if (!sys || !controller_) return;
    // The controller and its handle are kept, so the next attach takes the cheaper branch.
    sys->world().SetControllerEnabled(controller_, false);
    sys->RemoveLive(this);
}

void CharacterController::OnDestroy() {
    if (PhysicsSystem* sys = PhysicsSystem::Existing(); sys && controller_) {
        sys->RemoveLive(this);
        sys->world().DestroyController(controller_);
    }
    // Cleared even when the physics system is already gone, so the destructor does not destroy the
    // controller twice.
    controller_ = {};
    SetColliderId({});
    Collider::OnDestroy();
}

void CharacterController::SyncToWorld(bool transformChanged) {
    PhysicsWorld& world = PhysicsSystem::Get().world();
    const int layer = std::clamp(gameObject()->layer(), 0, kPhysicsLayerCount - 1);
    // The description may be null, and an unchanged layer is not sent again.
    if (const CharacterControllerDesc* d = world.GetControllerDesc(controller_); d && d->layer != layer)
        world.SetControllerLayer(controller_, layer);
    if (transformChanged) FollowTransform();
}

void CharacterController::FollowTransform() {
    PhysicsWorld& world = PhysicsSystem::Get().world();
    // The scale is compared with a tolerance, so rounding noise does not resize the capsule. The
    // position below is compared exactly, so even a tiny edit of the transform is carried over.
    if (!detail::Near(transform()->lossyScale(), appliedScale_)) ApplyShape();
    const Vector3 position = transform()->position();
    if (!(position == world.GetControllerPosition(controller_)))
        world.SetControllerPosition(controller_, position);
}

void CharacterController::ApplyShape() {
    PhysicsSystem* sys = PhysicsSystem::Existing();
    // Without a controller the new values just stay in the fields, where AttachToWorld reads them
    // when it creates one.
    if (!sys || !controller_) return;
    PhysicsWorld& world = sys->world();
    // Recorded here so that the next FollowTransform finds the scale unchanged and does not apply
    // it again.
    appliedScale_ = transform()->lossyScale();
    const ScaledCapsule c = ScaleCapsule(height_, radius_, center_, appliedScale_);
    world.SetControllerRadius(controller_, c.radius);
    world.SetControllerHeight(controller_, c.height);
    world.SetControllerCenter(controller_, c.center);
}

// ---- Moving -----------------------------------------------------------------------------------------

CollisionFlags CharacterController::Move(Vector3 motion) {
    PhysicsSystem* sys = PhysicsSystem::Existing();
    if (!sys || !controller_ || !isActiveAndEnabled()) return CollisionFlags::None;
    PhysicsWorld& world = sys->world();
    sys->Flush();
    // Takes in edits made to the transform since the last sync, so the motion starts from where
    // the object is now.
    FollowTransform();

    // Contacts are collected during the move and reported afterwards, so no handler runs while the
    // world is still resolving it.
    std::vector<ControllerHit>& hits = sys->TakeHitBuffer();
    const std::uint32_t flags = world.Move(controller_, motion, Time::deltaTime(),
                                           [&](const ControllerHit& hit) { hits.push_back(hit); });
    // The transform moves before the hits are reported, so handlers see where the controller ended up.
    transform()->SetPosition(world.GetControllerPosition(controller_));

    // A handler may destroy this controller. The Ref is tested before each hit, and the loop stops
    // before touching members of a dead object.
    const Ref<CharacterController> self(this);
    for (const ControllerHit& h : hits) {
        if (!self) break;
        // Looked up anew for each hit, because an earlier handler may have removed the collider;
        // such a hit is skipped.
        Collider* other = sys->FindCollider(h.colliderUser);
        if (!other) continue;
        ControllerColliderHit hit;
        hit.controller = this;
        hit.collider = other;
        hit.rigidbody = other->attachedRigidbody();
        hit.gameObject = other->gameObject();
        hit.transform = other->transform();
        hit.point = h.point;
        hit.normal = h.normal;
        hit.moveDirection = h.moveDirection;
        hit.moveLength = h.moveLength;
        sys->ForEachComponent(gameObject(), "OnControllerColliderHit",
                              [&](Component& c) { c.OnControllerColliderHit(hit); });
    }
    // Reached after an early break as well, so the buffer is handed back either way. From here on
    // only locals are used, since the controller itself may be gone.
    sys->ReleaseHitBuffer();
    return static_cast<CollisionFlags>(flags);
}

bool CharacterController::isGrounded() const {
    PhysicsSystem* sys = PhysicsSystem::Existing();
    return sys && controller_ && sys->world().IsGrounded(controller_);
}

Vector3 CharacterController::velocity() const {
    PhysicsSystem* sys = PhysicsSystem::Existing();
    // Zero without a system or a controller, so callers need not check first.
    return sys && controller_ ? sys->world().GetControllerVelocity(controller_) : Vector3{};
}

CollisionFlags CharacterController::collisionFlags() const {
    PhysicsSystem* sys = PhysicsSystem::Existing();
    return sys && controller_
               ? static_cast<CollisionFlags>(sys->world().GetControllerCollisionFlags(controller_))
               : CollisionFlags::None;
}

// ---- Shape ------------------------------------------------------------------------------------------

void CharacterController::DescribeShape(ColliderShape& shape, Pose& offset) const {
    // Object-space values without scale, unlike worldShape.
    shape = ColliderShape::Capsule(radius_, height_);
    offset = {center_, Quaternion::identity()};
}

ColliderShape CharacterController::worldShape() const {
    const ScaledCapsule c = ScaleCapsule(height_, radius_, center_, transform()->lossyScale());
    // A capsule cannot be shorter than its two caps: scaled height 1 with radius 0.8 is raised to
    // 1.6.
    return ColliderShape::Capsule(c.radius, std::max(c.height, 2.0f * c.radius));
}

void CharacterController::SetHeight(float height) {
    height_ = height;
    // Goes through ApplyShape, as do radius and centre, because the world needs the scaled value.
    ApplyShape();
}

void CharacterController::SetRadius(float radius) {
    radius_ = radius;
    ApplyShape();
}

void CharacterController::SetCenter(Vector3 center) {
    center_ = center;
    ApplyShape();
}

void CharacterController::SetSlopeLimit(float degrees) {
    // This and the three settings below are passed on as they are, without the object's scale.
    slopeLimit_ = degrees;
    if (PhysicsSystem* sys = PhysicsSystem::Existing(); sys && controller_)
        sys->world().SetControllerSlopeLimit(controller_, degrees);
}

void CharacterController::SetStepOffset(float stepOffset) {
    stepOffset_ = stepOffset;
    if (PhysicsSystem* sys = PhysicsSystem::Existing(); sys && controller_)
        sys->world().SetControllerStepOffset(controller_, stepOffset);
}

void CharacterController::SetSkinWidth(float skinWidth) {
    skinWidth_ = skinWidth;
    if (PhysicsSystem* sys = PhysicsSystem::Existing(); sys && controller_)
        sys->world().SetControllerSkinWidth(controller_, skinWidth);
}

void CharacterController::SetMinMoveDistance(float distance) {
    minMoveDistance_ = distance;
    if (PhysicsSystem* sys = PhysicsSystem::Existing(); sys && controller_)
        sys->world().SetControllerMinMoveDistance(controller_, distance);
}

}  // namespace engine
