#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0. The normal is unit length and its
// side is the positive side.

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0.0f;

    constexpr Plane() = default;
    // The normal is normalised here.
    Plane(Vector3 normal, float distance);
    Plane(Vector3 normal, Vector3 inPoint);
    // Through three points; the normal is Cross(b - a, c - a), normalised.
    Plane(Vector3 a, Vector3 b, Vector3 c);

    // Signed: positive on the normal's side.
    constexpr float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    constexpr bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
    constexpr bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
    constexpr Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }
    constexpr Plane flipped() const {
        Plane p;
        p.normal = -normal;
        p.distance = -distance;
        return p;
    }

    // Distance along the ray to the plane in enter. Returns true for a hit in front of the origin.
    // A ray parallel to the plane gives false with enter 0; a hit behind gives false with enter negative.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
