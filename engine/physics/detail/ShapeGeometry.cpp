/*
 * Turns shape descriptions into Bullet collision shapes and answers volume, closest-point and
 * containment questions from the description itself. ValidateShape has to pass before BuildShape
 * runs, because BuildShape dereferences the mesh pointer and hands the raw mesh arrays to Bullet.
 * Box, sphere and capsule queries move the point into the shape's local frame and use exact
 * formulas, while meshes get a coarse answer. No state is kept here: results are returned or
 * stored in the given ColliderRecord.
 */
#include "engine/physics/detail/ShapeGeometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

constexpr float kMinSize = 1e-4f;

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Projects p onto the line and clamps to the ends. With a = (0,-1,0), b = (0,1,0) and p =
// (3,0.5,0), t is 3/4 and the result is (0,0.5,0). A segment of almost no length returns a, which
// avoids dividing by zero.
btVector3 ClosestOnSegment(const btVector3& a, const btVector3& b, const btVector3& p) {
    const btVector3 ab = b - a;
    const btScalar len2 = ab.length2();
    if (len2 <= SIMD_EPSILON) return a;
    const btScalar t = std::clamp((p - a).dot(ab) / len2, btScalar(0), btScalar(1));
    return a + ab * t;
}

}  // namespace

// Checks just the fields its shape type uses and returns the first problem found. Zero and
// negative sizes pass, since SanitizedShape corrects those.
std::string ValidateShape(const ColliderShape& s) {
    switch (s.type) {
        case ShapeType::Box:
            if (!Finite(s.halfExtents)) return "box half extents are not finite";
            return {};
        case ShapeType::Sphere:
            if (!std::isfinite(s.radius)) return "sphere radius is not finite";
            return {};
        case ShapeType::Capsule:
            if (!std::isfinite(s.radius) || !std::isfinite(s.height))
                return "capsule radius or height is not finite";
            return {};
        case ShapeType::Mesh: {
            if (!s.mesh) return "mesh collider has no mesh";
            const auto& m = *s.mesh;
            if (m.indices.empty()) return "mesh has no triangles";
            if (m.indices.size() % 3 != 0)
                return fmt::format("mesh has {} indices, which is not a multiple of 3", m.indices.size());
            // Bullet later reads vertices through raw pointers, so an index past the end would
            // read outside the array.
            for (std::size_t i = 0; i < m.indices.size(); ++i) {
                if (m.indices[i] >= m.vertices.size())
                    return fmt::format("mesh index {} is {} but the mesh has {} vertices", i, m.indices[i],
                                       m.vertices.size());
            }
            for (std::size_t i = 0; i < m.vertices.size(); ++i) {
                if (!Finite(m.vertices[i])) return fmt::format("mesh vertex {} is not finite", i);
            }
            if (!Finite(s.meshScale)) return "mesh scale is not finite";
            return {};
        }
    }
    return "unknown shape type";
}

ColliderShape SanitizedShape(const ColliderShape& in) {
    ColliderShape s = in;
    // A NaN comes out of this unchanged, so finiteness has to be checked separately by
    // ValidateShape.
    auto size = [](float v) { return std::max(std::fabs(v), kMinSize); };
    s.halfExtents = {size(s.halfExtents.x), size(s.halfExtents.y), size(s.halfExtents.z)};
    s.radius = size(s.radius);
    // Height counts both caps, so it cannot be less than two radii, and the radius must be
    // corrected first. Radius -0.5 with height 0.6 becomes radius 0.5 and height 1, a capsule with
    // no straight part.
    s.height = std::max(std::fabs(s.height), 2.0f * s.radius);
    s.meshScale = {size(s.meshScale.x), size(s.meshScale.y), size(s.meshScale.z)};
    return s;
}

void BuildShape(ColliderRecord& r) {
    const ColliderShape& s = r.desc.shape;
    // Released from the outside in: a scaled shape points at meshShape, which points at
    // meshInterface.
    r.shape.reset();
    r.meshShape.reset();
    r.meshInterface.reset();
    switch (s.type) {
        case ShapeType::Box:
            r.shape = std::make_unique<btBoxShape>(ToBt(s.halfExtents));
            break;
        case ShapeType::Sphere:
            r.shape = std::make_unique<btSphereShape>(s.radius);
            break;
        case ShapeType::Capsule:
            // Bullet measures a capsule between its cap centres. Radius 0.5 and total height 2
            // give a half segment of 0.5, so 1 is passed.
            r.shape =
                std::make_unique<btCapsuleShape>(s.radius, 2.0f * CapsuleHalfSegment(s.radius, s.height));
            break;
        case ShapeType::Mesh: {
            static_assert(sizeof(Vector3) == 3 * sizeof(float));
            const TriangleMeshData& m = *s.mesh;
            // Bullet keeps these pointers and does not copy the arrays, so the mesh data must
            // outlive the shape and must not be reallocated while it is in use.
            btIndexedMesh part;
            part.m_numTriangles = static_cast<int>(m.indices.size() / 3);
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m.indices.data());
            part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
            part.m_numVertices = static_cast<int>(m.vertices.size());
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(m.vertices.data());
            part.m_vertexStride = sizeof(Vector3);
            part.m_indexType = PHY_INTEGER;
            part.m_vertexType = PHY_FLOAT;
            r.meshInterface = std::make_unique<btTriangleIndexVertexArray>();
            r.meshInterface->addIndexedMesh(part, PHY_INTEGER);
            r.meshShape = std::make_unique<btBvhTriangleMeshShape>(r.meshInterface.get(), true);
            // At unit scale r.shape stays null and meshShape alone holds the geometry.
            if (s.meshScale != Vector3::one())
                r.shape =
                    std::make_unique<btScaledBvhTriangleMeshShape>(r.meshShape.get(), ToBt(s.meshScale));
            break;
        }
    }
}

// A capsule is a cylinder plus one full sphere: radius 0.5 and height 2 give about 0.785 + 0.524 =
// 1.309. Meshes return 0, which RebuildRigid raises to a small positive weight.
float ShapeVolume(const ColliderShape& s) {
    constexpr float kPi = 3.14159265f;
    switch (s.type) {
        case ShapeType::Box:
            return 8.0f * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
        case ShapeType::Sphere:
            return 4.0f / 3.0f * kPi * s.radius * s.radius * s.radius;
        case ShapeType::Capsule:
            return kPi * s.radius * s.radius * (2.0f * CapsuleHalfSegment(s.radius, s.height)) +
                   4.0f / 3.0f * kPi * s.radius * s.radius * s.radius;
        case ShapeType::Mesh:
            return 0.0f;
    }
    return 0.0f;
}

btVector3 ClosestPointOnShape(const ColliderShape& s, const btCollisionShape& bullet,
                              const btTransform& world, const btVector3& p) {
    // invXform transposes the basis, so world must hold only rotation and translation. Local
    // distances then equal world distances.
    const btVector3 local = world.invXform(p);
    switch (s.type) {
        case ShapeType::Box: {
            const btVector3 c(std::clamp(local.x(), -s.halfExtents.x, s.halfExtents.x),
                              std::clamp(local.y(), -s.halfExtents.y, s.halfExtents.y),
                              std::clamp(local.z(), -s.halfExtents.z, s.halfExtents.z));
            return world * c;
        }
        case ShapeType::Sphere:
        case ShapeType::Capsule: {
            // A sphere is handled as a capsule of zero length, for which ClosestOnSegment returns
            // the centre.
            const float h = s.type == ShapeType::Capsule ? CapsuleHalfSegment(s.radius, s.height) : 0.0f;
            const btVector3 q = ClosestOnSegment(btVector3(0, -h, 0), btVector3(0, h, 0), local);
            const btVector3 d = local - q;
            // Returning here also keeps a zero-length d from reaching normalized().
            if (d.length() <= s.radius) return p;
            return world * (q + d.normalized() * s.radius);
        }
        case ShapeType::Mesh: {
            btVector3 mn, mx;
            bullet.getAabb(world, mn, mx);
            return btVector3(std::clamp(p.x(), mn.x(), mx.x()), std::clamp(p.y(), mn.y(), mx.y()),
                             std::clamp(p.z(), mn.z(), mx.z()));
        }
    }
    return p;
}

bool ShapeContainsPoint(const ColliderShape& s, const btTransform& world, const btVector3& p) {
    // The inset keeps surface points outside, so a ray starting exactly on a collider's face is
    // not treated as starting within it.
    constexpr float kInside = 1e-5f;
    const btVector3 local = world.invXform(p);
    switch (s.type) {
        case ShapeType::Box:
            return std::fabs(local.x()) < s.halfExtents.x - kInside &&
                   std::fabs(local.y()) < s.halfExtents.y - kInside &&
                   std::fabs(local.z()) < s.halfExtents.z - kInside;
        case ShapeType::Sphere:
            return local.length() < s.radius - kInside;
        case ShapeType::Capsule: {
            const float h = CapsuleHalfSegment(s.radius, s.height);
            return (local - ClosestOnSegment(btVector3(0, -h, 0), btVector3(0, h, 0), local)).length() <
                   s.radius - kInside;
        }
        case ShapeType::Mesh:
            return false;
    }
    return false;
}

}  // namespace engine::detail
