#pragma once
// Small pose and shape helpers shared by the physics components.

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Pose.h"

namespace engine::detail {

// `child` given relative to `parent`, in world space.
inline Pose Compose(const Pose& parent, const Pose& child) {
    return {parent.position + parent.rotation * child.position,
            (parent.rotation * child.rotation).normalized()};
}

// `child` (world space) relative to `parent`.
inline Pose Relative(const Pose& parent, const Pose& child) {
    const Quaternion inverse = Quaternion::Inverse(parent.rotation);
    return {inverse * (child.position - parent.position), (inverse * child.rotation).normalized()};
}

// Equal up to the noise of recomputing a pose through a hierarchy (about 10 micrometres, 0.05 degrees),
// so that re-deriving an unchanged pose does not rebuild anything.
inline bool Near(const Pose& a, const Pose& b) {
    return (a.position - b.position).sqrMagnitude() < 1e-10f &&
           std::fabs(Quaternion::Dot(a.rotation, b.rotation)) > 1.0f - 1e-7f;
}

inline bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-6f * std::fmax(1.0f, std::fmax(std::fabs(a), std::fabs(b)));
}

inline bool Near(Vector3 a, Vector3 b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}

inline bool SameShape(const ColliderShape& a, const ColliderShape& b) {
    if (a.type != b.type) return false;
    switch (a.type) {
        case ShapeType::Box:
            return Near(a.halfExtents, b.halfExtents);
        case ShapeType::Sphere:
            return Near(a.radius, b.radius);
        case ShapeType::Capsule:
            return Near(a.radius, b.radius) && Near(a.height, b.height);
        case ShapeType::Mesh:
            return a.mesh == b.mesh && Near(a.meshScale, b.meshScale);
    }
    return false;
}

}  // namespace engine::detail
