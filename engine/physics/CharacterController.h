#pragma once
// A capsule character controller: the object moves only through Move, which slides along what is in the
// way, climbs steps up to stepOffset and refuses slopes steeper than slopeLimit. It pushes nothing by
// itself; every contact met during a Move is reported to the components of its object through
// OnControllerColliderHit (with the touched body, so they can push it). Rigid bodies, triggers and queries
// see the capsule as a kinematic collider.
//
// The capsule stands upright at the object's position + center (scaled: height by the object's y scale,
// radius by the larger of x and z). Setting the transform's position teleports the controller at its next
// Move or physics step; disabling the component takes it out of the world, the usual way to teleport.
// The capsule is never a trigger: the isTrigger switch of the Collider base does not apply.

#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsIds.h"

namespace engine {

// Which sides touched something during the last Move, as a bit set.
enum class CollisionFlags : std::uint32_t {
    None = 0,
    Sides = 1u << 0,
    Above = 1u << 1,
    Below = 1u << 2,
};
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (flags & flag) != CollisionFlags::None;
}

class CharacterController : public Collider {
    ENGINE_CLASS(CharacterController, Collider)

  public:
    ~CharacterController() override;

    float height() const { return height_; }
    void SetHeight(float height);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float stepOffset);
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float skinWidth);
    float minMoveDistance() const { return minMoveDistance_; }
    void SetMinMoveDistance(float distance);

    // Moves by `motion` (metres, world space), writes the resolved position into the transform, then
    // reports the contacts met. Does nothing (and returns None) while disabled or inactive. The velocity
    // is measured over Time::deltaTime().
    CollisionFlags Move(Vector3 motion);
    // Grounded after the last Move.
    bool isGrounded() const;
    // The resolved displacement of the last Move over its frame time.
    Vector3 velocity() const;
    CollisionFlags collisionFlags() const;

    ColliderShape worldShape() const override;
    bool isStatic() const override { return false; }

  protected:
    void DescribeShape(ColliderShape& shape, Pose& offset) const override;
    void AttachToWorld() override;
    void DetachFromWorld() override;
    void SyncToWorld(bool transformChanged) override;
    bool joinsBodies() const override { return false; }
    void OnDestroy() override;

  private:
    // Pushes the transform's position and scale into the controller when they differ from it.
    void FollowTransform();
    void ApplyShape();

    float height_ = 2.0f;
    float radius_ = 0.5f;
    Vector3 center_{0.0f, 1.0f, 0.0f};
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;

    ControllerId controller_;
    Vector3 appliedScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
