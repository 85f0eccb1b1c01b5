/*
 * Describes a box to the physics: setters store their value and report ShapeChanged, and
 * DescribeShape builds the shape on request.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

ENGINE_REGISTER(BoxCollider, "BoxCollider") {
    r.Field("center", &BoxCollider::center_);
    r.Field("size", &BoxCollider::size_);
}

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider::DescribeShape(ColliderShape& shape, Pose& offset) const {
    // Halved into half extents: size (2, 4, 6) gives (1, 2, 3).
    shape = ColliderShape::Box(size_ * 0.5f);
    offset = {center_, Quaternion::identity()};
}

}  // namespace engine
