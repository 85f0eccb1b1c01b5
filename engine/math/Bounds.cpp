/*
 * Clips the ray's parameter range, at first 0 to infinity, to the slab of each axis and returns
 * where the remainder starts.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <utility>

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: intersect the ray's parameter range with each pair of faces in turn.
    const Vector3 lo = min();
    const Vector3 hi = max();
    float tMin = 0.0f;
    float tMax = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        // A ray parallel to these faces never crosses them, so its origin alone decides, and a
        // near-zero division is avoided.
        if (std::abs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o) / d;
        float t2 = (hi[axis] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tMin = Mathf::Max(tMin, t1);
        tMax = Mathf::Min(tMax, t2);
        if (tMin > tMax) return false;
    }
    distance = tMin;
    return true;
}

}  // namespace engine
