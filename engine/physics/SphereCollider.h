#pragma once
// A sphere collider of `radius` around `center` (object space); the object's largest scale axis scales it.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    ENGINE_CLASS(SphereCollider, Collider)

  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

  protected:
    void DescribeShape(ColliderShape& shape, Pose& offset) const override;

  private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
