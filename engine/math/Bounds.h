#pragma once
// An axis-aligned box given by its center and extents (half its size): culling, triggers, spatial queries.
// All tests are inclusive of the faces.

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    static constexpr Bounds FromCenterSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void SetMinMax(Vector3 min, Vector3 max) { *this = FromMinMax(min, max); }

    constexpr bool Contains(Vector3 p) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Grows the box to include the point or the other box.
    constexpr void Encapsulate(Vector3 point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& b) {
        SetMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max()));
    }
    // Grows the size by amount on every axis (extents by half of it).
    constexpr void Expand(float amount) { extents += Vector3::one() * (amount * 0.5f); }
    constexpr bool Intersects(const Bounds& b) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        const Vector3 blo = b.min();
        const Vector3 bhi = b.max();
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z &&
               hi.z >= blo.z;
    }
    // The point on or inside the box nearest to p (p itself when inside).
    constexpr Vector3 ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }
    // Squared distance from p to the box; 0 inside.
    constexpr float SqrDistance(Vector3 p) const { return (p - ClosestPoint(p)).sqrMagnitude(); }
    // Distance along the ray to where it enters the box (0 when the origin is inside); false on a miss.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const {
        float d = 0.0f;
        return IntersectRay(ray, d);
    }

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
