/*
 * Builds planes in the form Dot(normal, p) + distance == 0 and solves that equation for points
 * along a ray.
 */
#include "engine/math/Plane.h"

#include <cmath>

namespace engine {

Plane::Plane(Vector3 n, float d) : normal(n.normalized()), distance(d) {}

// Plane declares normal before distance, so normal is already unit length when distance is
// computed from it.
Plane::Plane(Vector3 n, Vector3 inPoint) : normal(n.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c)
    : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (std::abs(along) < 1e-7f) {
        enter = 0.0f;
        return false;
    }
    // For the plane y = 0 and a ray from (0, 5, 0) straight down, toPlane is -5 and along is -1,
    // so enter is 5.
    enter = toPlane / along;
    return enter > 0.0f;
}

}  // namespace engine
