#pragma once
// The base of every collider component: a shape on the object that takes part in collisions, triggers
// and queries.
//
// A collider joins the nearest Rigidbody on its object or above it (several colliders on child objects
// make one compound body); without one it is static. Its object's position, rotation and scale place and
// size the shape, and the object's layer is the collider's layer; both are followed at run time. Disabling
// the component (or deactivating the object) takes the collider out of the world, which ends its contacts
// and triggers with exit callbacks at the next physics step.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/Pose.h"

namespace engine {

class Rigidbody;

namespace detail {
class PhysicsSystem;
}

class Collider : public Component {
    ENGINE_CLASS(Collider, Component)

  public:
    ~Collider() override;

    bool enabled() const { return enabledSelf(); }
    void SetEnabled(bool enabled) { SetEnabledSelf(enabled); }

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);

    // Surface response (see PhysicsMaterial: the two touching values are multiplied).
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The body this collider is part of; null for a static collider (and while it is out of the world).
    Rigidbody* attachedRigidbody() const;

    // The world-space box around the collider as the physics sees it (from the transform when out of
    // the world).
    Bounds bounds() const;
    // The point of the collider closest to `position` (the position itself when inside).
    Vector3 ClosestPoint(Vector3 position) const;

    // ---- Geometry for tools such as navigation bakes ------------------------------------------------
    // The shape with the object's scale applied, and where it sits in the world. Computed from the
    // transform, so they are valid whether or not the collider is in the world.
    virtual ColliderShape worldShape() const;
    Pose worldPose() const;
    // True when no enabled Rigidbody is on the object or above it (never for a character controller).
    virtual bool isStatic() const;

  protected:
    Collider();

    // The unscaled shape in the object's space and its offset from the object (centre, axis).
    virtual void DescribeShape(ColliderShape& shape, Pose& offset) const = 0;
    // Subclasses call this after changing their shape fields at run time.
    void ShapeChanged();

    // How the collider enters, follows and leaves the world. A character controller replaces them.
    virtual void AttachToWorld();
    virtual void DetachFromWorld();
    // Called before each physics step; transformChanged says the object moved, turned or scaled.
    virtual void SyncToWorld(bool transformChanged);
    // Whether the collider becomes part of the nearest Rigidbody (a character controller never does).
    virtual bool joinsBodies() const { return true; }
    // False while there is nothing to collide with yet (a mesh collider waiting for its mesh); such a
    // collider stays out of the world quietly until ShapeChanged.
    virtual bool hasShape() const { return true; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The world handle and user id, for subclasses that build their own world objects.
    ColliderId colliderId() const { return id_; }
    void SetColliderId(ColliderId id) { id_ = id; }
    std::uint64_t userId() const { return userId_; }
    // The nearest enabled Rigidbody on this object or above it.
    Rigidbody* FindBody() const;

  private:
    friend class Rigidbody;
    friend class detail::PhysicsSystem;

    struct Placement {
        ColliderShape shape;  // scaled
        Pose local;           // relative to the body
        Pose bodyPose;        // static colliders: their own body's pose
    };
    Placement ComputePlacement(const Rigidbody* body) const;
    // Forgets the world handles after the body they lived on was destroyed.
    void ForgetBody();

    bool isTrigger_ = false;
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;

    std::uint64_t userId_ = 0;
    ColliderId id_;
    BodyId staticBody_;
    Ref<Rigidbody> attached_;
    int liveIndex_ = -1;
    int appliedLayer_ = 0;
    Placement applied_;
};

}  // namespace engine
