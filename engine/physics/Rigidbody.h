#pragma once
// A rigid body: puts its object under physics control. Dynamic bodies are moved by gravity, forces and
// contacts and write their pose into the transform after each physics step; kinematic ones follow their
// transform (or MovePosition/MoveRotation) and push dynamic bodies. The colliders on the object and on its
// children (down to the next Rigidbody) make up the body's shape and mass distribution.
//
// Setting the transform of a body teleports it at the next physics step. Forces follow ForceMode.h.
// Before the body is in the world (its object inactive) velocities are kept and applied when it enters;
// forces are dropped. Deactivating the object takes the body out of the world; it comes back at rest.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BodyDesc.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/Pose.h"

namespace engine {

class Collider;

namespace detail {
class PhysicsSystem;
}

class Rigidbody : public Component {
    ENGINE_CLASS(Rigidbody, Component)

  public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation interpolation);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    bool freezeRotation() const { return (constraints_ & kFreezeRotation) == kFreezeRotation; }
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);

    // The body's pose in the world (the physics' own, which may run ahead of an interpolated transform).
    // The setters teleport the body and its transform.
    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 worldCenterOfMass() const;
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // Kinematic bodies travel there during the next step, pushing what is in the way; dynamic bodies are
    // placed there at the start of the next step.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // The push of an explosion at `explosionPosition`, fading linearly to nothing at `explosionRadius`
    // from the body's nearest collider point (PhysicsWorld::AddExplosionForce states the rule).
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // The body's handle while it is in the world (invalid otherwise), for engine modules built on
    // PhysicsWorld such as the vehicle kit.
    BodyId bodyId() const { return body_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Collider;
    friend class detail::PhysicsSystem;

    bool InWorld() const { return body_.valid(); }
    Pose TransformPose() const;
    void WritePose(const Pose& pose);
    // Colliders below that should now be part of this body move onto it.
    void AdoptColliders();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    RigidbodyConstraints constraints_ = kConstraintsNone;
    CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;

    std::uint64_t userId_ = 0;
    BodyId body_;
    std::vector<Ref<Collider>> colliders_;  // attached, in attach order
    Vector3 pendingVelocity_;
    Vector3 pendingAngularVelocity_;
    bool movedByScript_ = false;  // MovePosition/MoveRotation since the last write-back
    int liveIndex_ = -1;
    int depth_ = 0;                   // in the hierarchy, so parents write back before children
    std::uint32_t animateStamp_ = 0;  // the OnAnimate pass that last placed it
};

}  // namespace engine
