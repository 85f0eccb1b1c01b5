/*
 * Holds a sphere's centre and radius, reports each change through ShapeChanged, and describes them
 * as a shape on request.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

ENGINE_REGISTER(SphereCollider, "SphereCollider") {
    r.Field("center", &SphereCollider::center_);
    r.Field("radius", &SphereCollider::radius_);
}

void SphereCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void SphereCollider::DescribeShape(ColliderShape& shape, Pose& offset) const {
    shape = ColliderShape::Sphere(radius_);
    // The centre travels in the offset because the shape takes only a radius.
    offset = {center_, Quaternion::identity()};
}

}  // namespace engine
