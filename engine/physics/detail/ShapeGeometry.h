#pragma once
// Building Bullet shapes from our shape descriptions, and the bits of geometry the world answers
// itself: volumes for splitting a body's mass among its colliders, closest points and point containment.

#include <algorithm>
#include <string>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::detail {

// Empty when the shape can be built; otherwise what is wrong with it.
std::string ValidateShape(const ColliderShape& shape);
// Negative sizes taken as their magnitude and tiny ones raised to a minimum, so Bullet never sees a
// degenerate convex shape.
ColliderShape SanitizedShape(const ColliderShape& shape);
// Fills the record's Bullet shape from record.desc.shape (which must have passed ValidateShape).
void BuildShape(ColliderRecord& record);

float ShapeVolume(const ColliderShape& shape);
// The point of the shape closest to p (p itself when inside). Triangle meshes answer with their bounds.
btVector3 ClosestPointOnShape(const ColliderShape& shape, const btCollisionShape& bullet,
                              const btTransform& world, const btVector3& p);
// True when p lies strictly inside a convex shape; meshes never contain points.
bool ShapeContainsPoint(const ColliderShape& shape, const btTransform& world, const btVector3& p);

// Capsule helpers: the half length of the straight part along local y.
inline float CapsuleHalfSegment(float radius, float height) {
    return std::max(0.0f, height * 0.5f - radius);
}

}  // namespace engine::detail
