/*
 * Update, LateUpdate and FixedUpdate each pass their own phase to Follow, which acts only on the
 * one equal to `_updateType`; changing that field while running moves the work to another phase.
 */
#include "game/core/SimpleFollowTarget.h"

// These names and numbers mirror the enum in the header, so a new or changed value must be entered
// in both places.
ENGINE_DEFINE_ENUM(UpdateType, "UpdateType", {{"EveryFrame", 0}, {"AfterFrame", 1}, {"PhysicsStep", 2}})

ENGINE_REGISTER(SimpleFollowTarget, "SimpleFollowTarget") {
    r.Field("_updateType", &SimpleFollowTarget::_updateType);
    r.Field("_rotation", &SimpleFollowTarget::_rotation);
    r.Field("_target", &SimpleFollowTarget::_target);
    r.Field("_offset", &SimpleFollowTarget::_offset);
    // SetTarget is overloaded, so the cast picks the form that takes only a target.
    r.Handler("SetTarget",
              static_cast<void (SimpleFollowTarget::*)(engine::Transform*)>(&SimpleFollowTarget::SetTarget));
    r.Handler("Stop", &SimpleFollowTarget::Stop);
}

void SimpleFollowTarget::SetTarget(engine::Transform* target, engine::Vector3 offset) {
    _target = target;
    _offset = offset;
}

void SimpleFollowTarget::Update() {
    Follow(UpdateType::EveryFrame);
}
void SimpleFollowTarget::LateUpdate() {
    Follow(UpdateType::AfterFrame);
}
void SimpleFollowTarget::FixedUpdate() {
    Follow(UpdateType::PhysicsStep);
}

void SimpleFollowTarget::Follow(UpdateType phase) {
    if (phase != _updateType) return;
    engine::Transform* target = _target.get();
    if (!target) return;
    // The offset is not turned with the target: a target at (1, 0, 0) with offset (0, 2, 0) gives
    // (1, 2, 0) at any rotation.
    transform()->SetPosition(target->position() + _offset);
    if (_rotation) transform()->SetRotation(target->rotation());
}
