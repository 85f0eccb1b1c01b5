#pragma once
// Switches a character body between animation and free physics. Animated: every bone's rigid body is
// kinematic, the bone colliders are off and the animator plays. Ragdoll: the bones are dynamic, their
// colliders on and the animator stopped, so the body falls and can be pushed. The bones are the rigid
// bodies and colliders of the active objects under the root bone, the root included, collected once.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

class RagdollController : public engine::Behaviour {
    ENGINE_CLASS(RagdollController, engine::Behaviour)

  public:
    static constexpr float kExplosionRadius = 10;

    // Raised after every switch with the new state (true: ragdoll).
    engine::Event<bool> OnRagdollEnabled;

    // Content.
    engine::Ref<engine::Transform> _rootBone;
    bool disableColliderChanges = false;  // leave the bone colliders as they are
    engine::Vector3 rootBoneDefaultLocalPosition;
    engine::Vector3 rootBoneDefaultLocalRotation;  // Euler angles
    bool enableOnStart = false;
    engine::Ref<engine::Animator> animator;  // empty: the animator of this object

    engine::Transform* RootTransform() const { return _rootBone.get(); }

    void EnableRagdoll(bool enable);
    void EnableRagdoll() { EnableRagdoll(true); }
    void DisableRagdoll() { EnableRagdoll(false); }

    // Every bone gets `force` as an instant change of velocity, and the same vector as an instant change
    // of spin (its components are the torque's axes and size).
    void AddForce(engine::Vector3 force);
    // Every bone is pushed as by an explosion of `force` at sourcePoint, reaching kExplosionRadius.
    void AddForce(engine::Vector3 sourcePoint, float force);

    // Puts the root bone back at its default local pose and logs where it ended up.
    void ResetRootPosition();
    // Switches the collider of this object itself.
    void EnablePhysicsOnRoot(bool enable);

    const std::vector<engine::Ref<engine::Rigidbody>>& Rigs() const { return _rigs; }
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return _colliders; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void Collect();

    std::vector<engine::Ref<engine::Rigidbody>> _rigs;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Animator> _anim;
    bool _isInit = false;
};
