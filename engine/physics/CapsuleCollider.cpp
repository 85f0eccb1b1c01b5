/*
 * Describes a capsule to the physics: setters store their value and report ShapeChanged, and
 * DescribeShape builds an upright capsule plus the rotation that lays it along the chosen axis.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

// The numbers must match the order of the enumerators.
ENGINE_DEFINE_ENUM(CapsuleDirection, "CapsuleDirection", {{"X", 0}, {"Y", 1}, {"Z", 2}})

ENGINE_REGISTER(CapsuleCollider, "CapsuleCollider") {
    r.Field("center", &CapsuleCollider::center_);
    r.Field("radius", &CapsuleCollider::radius_);
    r.Field("height", &CapsuleCollider::height_);
    r.Field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider::DescribeShape(ColliderShape& shape, Pose& offset) const {
    shape = ColliderShape::Capsule(radius_, height_);
    // The physics' capsule runs along its own y axis; turn it onto the chosen object axis.
    Quaternion turn = Quaternion::identity();
    // A quarter turn about z lays the y axis along x, and one about x lays it along z. The
    // direction of turn is irrelevant because both ends are alike.
    if (direction_ == CapsuleDirection::X) turn = Quaternion::AngleAxis(90.0f, Vector3::forward());
    if (direction_ == CapsuleDirection::Z) turn = Quaternion::AngleAxis(90.0f, Vector3::right());
    offset = {center_, turn};
}

}  // namespace engine
