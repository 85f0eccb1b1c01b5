#pragma once
// A capsule collider: `height` (caps included) along one of the object's axes, `radius` around it,
// centred on `center` (object space). The object's scale along the axis scales the height, the larger of
// the other two the radius.

#include "engine/core/EnumInfo.h"
#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { X, Y, Z };
ENGINE_DECLARE_ENUM(CapsuleDirection);

class CapsuleCollider : public Collider {
    ENGINE_CLASS(CapsuleCollider, Collider)

  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    CapsuleDirection direction() const { return direction_; }
    void SetDirection(CapsuleDirection direction);

  protected:
    void DescribeShape(ColliderShape& shape, Pose& offset) const override;

  private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace engine
