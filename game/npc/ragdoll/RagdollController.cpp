/*
 * Switches a body between animation and physics by flipping its bones' rigid bodies, their
 * colliders and the animator together. Collect gathers these once, and EnableRagdoll and both
 * AddForce forms call it first, so they also work before Awake has run. Start applies the
 * configured initial state, and each switch ends by telling the listeners of OnRagdollEnabled.
 */
#include "game/npc/ragdoll/RagdollController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/MathFormat.h"
#include "engine/physics/ForceMode.h"

ENGINE_REGISTER(RagdollController, "RagdollController") {
    r.Field("_rootBone", &RagdollController::_rootBone);
    r.Field("disableColliderChanges", &RagdollController::disableColliderChanges);
    r.Field("rootBoneDefaultLocalPosition", &RagdollController::rootBoneDefaultLocalPosition);
    r.Field("rootBoneDefaultLocalRotation", &RagdollController::rootBoneDefaultLocalRotation);
    r.Field("enableOnStart", &RagdollController::enableOnStart);
    r.Field("animator", &RagdollController::animator);
    // The cast picks the overload taking a bool, since the name alone would be ambiguous.
    r.Handler("EnableRagdoll",
              static_cast<void (RagdollController::*)(bool)>(&RagdollController::EnableRagdoll));
    r.Handler("DisableRagdoll", &RagdollController::DisableRagdoll);
    r.Handler("ResetRootPosition", &RagdollController::ResetRootPosition);
    r.Handler("EnablePhysicsOnRoot", &RagdollController::EnablePhysicsOnRoot);
}

void RagdollController::Awake() {
    Collect();
}

void RagdollController::Start() {
    EnableRagdoll(enableOnStart);
}

void RagdollController::Collect() {
    if (_isInit) return;
    // Set before the root is checked, so a missing root bone is warned about once and not looked
    // for again. Bones added later are not picked up either.
    _isInit = true;
    _collider = GetComponent<engine::Collider>();
    // An animator assigned in content wins over the one on this object.
    _anim = animator ? animator.get() : GetComponent<engine::Animator>();
    engine::Transform* root = _rootBone.get();
    if (!root) {
        engine::Debug::LogWarning("{}: RagdollController has no root bone; it switches no bones",
                                  DebugPath());
        return;
    }
    for (engine::Rigidbody* rb : root->gameObject()->GetComponentsInChildren<engine::Rigidbody>())
        _rigs.emplace_back(rb);
    for (engine::Collider* c : root->gameObject()->GetComponentsInChildren<engine::Collider>())
        _colliders.emplace_back(c);
}

void RagdollController::EnableRagdoll(bool enable) {
    Collect();
    // Kinematic is the opposite of ragdoll: enable = true makes the bones dynamic. Bones destroyed
    // since they were collected are skipped.
    for (const auto& rig : _rigs)
        if (engine::Rigidbody* rb = rig.get()) rb->SetIsKinematic(!enable);
    if (!disableColliderChanges)
        for (const auto& bone : _colliders)
            if (engine::Collider* c = bone.get()) c->SetEnabled(enable);
    if (engine::Animator* anim = _anim.get()) anim->SetEnabled(!enable);
    // Raised last, so listeners find the bones and animator already switched. It is also raised
    // when the call repeats the present state, and by the call from Start.
    OnRagdollEnabled.Invoke(enable);
}

void RagdollController::AddForce(engine::Vector3 force) {
    Collect();
    for (const auto& rig : _rigs) {
        engine::Rigidbody* rb = rig.get();
        if (!rb) continue;
        // VelocityChange ignores mass, so light and heavy bones react alike: a force of (0, 5, 0)
        // adds 5 to each bone's upward speed and 5 to its spin about y. Forces move dynamic
        // bodies, so the ragdoll has to be enabled beforehand.
        rb->AddForce(force, engine::ForceMode::VelocityChange);
        rb->AddTorque(force, engine::ForceMode::VelocityChange);
    }
}

void RagdollController::AddForce(engine::Vector3 sourcePoint, float force) {
    Collect();
    for (const auto& rig : _rigs)
        if (engine::Rigidbody* rb = rig.get()) rb->AddExplosionForce(force, sourcePoint, kExplosionRadius);
}

void RagdollController::ResetRootPosition() {
    engine::Transform* root = _rootBone.get();
    if (!root) {
        engine::Debug::LogError("{}: RagdollController has no root bone to reset", DebugPath());
        return;
    }
    // The defaults are relative to the root bone's parent, so the bone returns to its place in the
    // body wherever the body now stands.
    root->SetLocalPosition(rootBoneDefaultLocalPosition);
    root->SetLocalEulerAngles(rootBoneDefaultLocalRotation);
    // The position is logged in world space, the angles in local space.
    engine::Debug::Log("{} | {}", root->position(), root->localEulerAngles());
}

void RagdollController::EnablePhysicsOnRoot(bool enable) {
    // This collider is kept apart from the bone list, so EnableRagdoll leaves it alone unless the
    // root bone's hierarchy contains it.
    if (engine::Collider* c = _collider.get()) c->SetEnabled(enable);
}
