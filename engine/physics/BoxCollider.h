#pragma once
// A box collider: `size` along the object's axes around `center` (object space, scaled by the object).

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    ENGINE_CLASS(BoxCollider, Collider)

  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

  protected:
    void DescribeShape(ColliderShape& shape, Pose& offset) const override;

  private:
    Vector3 center_;
    Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
