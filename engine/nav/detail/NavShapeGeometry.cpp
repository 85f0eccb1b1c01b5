/*
 * Turns a placed collider shape into navigation input in two forms: triangles appended to a
 * NavMeshSource, and an oriented box volume. AppendShapeTriangles picks a helper by shape type;
 * each helper appends world-space vertices first, then indices offset by the vertex count it found
 * on entry, so many shapes can share one output. Boxes and rounded shapes get their winding from
 * an outward direction tested per triangle, while meshes keep their own winding unless the scale
 * mirrors them. ShapeVolume reads the same shape data but emits no triangles.
 */
#include "engine/nav/detail/NavShapeGeometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace engine::detail {

namespace {

// Triangles face where Cross(b - a, c - a) points (the winding NavBuildInput expects).
void AddTriangle(NavMeshSource& s, int a, int b, int c, Vector3 outward) {
    const Vector3 pa = s.vertices[static_cast<size_t>(a)];
    const Vector3 n =
        Vector3::Cross(s.vertices[static_cast<size_t>(b)] - pa, s.vertices[static_cast<size_t>(c)] - pa);
    // Only the sign counts, so neither vector needs unit length. A zero-area triangle gives 0 and
    // keeps the order it came in.
    if (Vector3::Dot(n, outward) >= 0.0f) {
        s.indices.insert(s.indices.end(), {a, b, c});
    } else {
        s.indices.insert(s.indices.end(), {a, c, b});
    }
}

void AppendBox(Vector3 half, const Pose& pose, NavMeshSource& out) {
    const int base = static_cast<int>(out.vertices.size());
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks the sign on one axis: i = 5 (binary 101) is the corner (+x, -y, +z).
        const Vector3 local{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                            (i & 4) ? half.z : -half.z};
        out.vertices.push_back(pose.position + pose.rotation * local);
    }
    // Each face by the corner bits it keeps fixed: axis bit, side.
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            const int bit = 1 << axis;
            const int u = 1 << ((axis + 1) % 3);
            const int v = 1 << ((axis + 2) % 3);
            const int fixed = side ? bit : 0;
            // Neighbouring corners differ in one bit, so the four walk around the face and c0-c2
            // is its diagonal. For axis 0, side 1 the bits are 1, 2 and 4, giving corners 1, 3, 7,
            // 5.
            const int c0 = base + fixed, c1 = base + (fixed | u), c2 = base + (fixed | u | v),
                      c3 = base + (fixed | v);
            Vector3 localNormal{};
            (axis == 0 ? localNormal.x : axis == 1 ? localNormal.y : localNormal.z) = side ? 1.0f : -1.0f;
            const Vector3 outward = pose.rotation * localNormal;
            AddTriangle(out, c0, c1, c2, outward);
            AddTriangle(out, c0, c2, c3, outward);
        }
    }
}

// A sphere of `radius` whose upper half is lifted by `halfLength` and lower half lowered by it (a
// capsule along local y; a sphere when halfLength is 0).
void AppendRounded(float radius, float halfLength, const Pose& pose, NavMeshSource& out) {
    constexpr int kRings = 8;  // latitude bands, even so that the equator is a ring of its own
    constexpr int kSegments = 12;
    const int base = static_cast<int>(out.vertices.size());
    // One normal per ring vertex, in local space, at ring * kSegments + seg. The lowered equator
    // added further down gets no entries here.
    std::vector<Vector3> localNormals;
    localNormals.reserve((kRings + 1) * kSegments);
    for (int ring = 0; ring <= kRings; ++ring) {
        // Runs from 0 at +y to pi at -y; ring 4 of 8 gives pi/2, the equator. The poles are full
        // rings of 12 coincident points, which lets every band be indexed alike at the cost of
        // some zero-area triangles.
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / kRings;
        for (int seg = 0; seg < kSegments; ++seg) {
            const float azimuth = 2.0f * std::numbers::pi_v<float> * static_cast<float>(seg) / kSegments;
            const Vector3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                            std::sin(polar) * std::sin(azimuth)};
            // The equator ring belongs to the upper half; the cylinder joins it to a copy below.
            const float lift = ring < kRings / 2 || ring == kRings / 2 ? halfLength : -halfLength;
            out.vertices.push_back(pose.position + pose.rotation * (n * radius + Vector3{0, lift, 0}));
            localNormals.push_back(n);
        }
    }
    auto index = [&](int ring, int seg) { return base + ring * kSegments + (seg % kSegments); };
    // r0 and r1 select the normals, i0Base and i1Base the vertices. They are separate because the
    // lowered equator has vertices of its own but borrows the normals of the equator ring.
    auto addBand = [&](int r0, int r1, int i0Base, int i1Base) {
        for (int seg = 0; seg < kSegments; ++seg) {
            // The modulo closes the ring: segment 11 joins back to segment 0.
            const int a = i0Base + seg, b = i0Base + (seg + 1) % kSegments;
            const int c = i1Base + (seg + 1) % kSegments, d = i1Base + seg;
            // The sum only has to lie on the outer side of the quad. For the cylinder both rings
            // are the equator, so it is twice the horizontal normal.
            const Vector3 outward = pose.rotation * (localNormals[static_cast<size_t>(r0 * kSegments + seg)] +
                                                     localNormals[static_cast<size_t>(r1 * kSegments + seg)]);
            AddTriangle(out, a, b, c, outward);
            AddTriangle(out, a, c, d, outward);
        }
    };
    for (int ring = 0; ring < kRings; ++ring) {
        // This band would run from the raised equator straight to the lowered ring 5, a slanted
        // wall in place of the cylinder and the first lower band.
        if (ring == kRings / 2 && halfLength > 0.0f) continue;  // joined below
        addBand(ring, ring + 1, index(ring, 0), index(ring + 1, 0));
    }
    if (halfLength > 0.0f) {
        // The equator lowered: a second ring, then the cylinder between the two and the lower band.
        const int lowered = static_cast<int>(out.vertices.size());
        for (int seg = 0; seg < kSegments; ++seg) {
            const Vector3 n = localNormals[static_cast<size_t>((kRings / 2) * kSegments + seg)];
            out.vertices.push_back(pose.position + pose.rotation * (n * radius - Vector3{0, halfLength, 0}));
        }
        // The lowered ring must be complete before this call, since AddTriangle reads the
        // positions back from the output.
        addBand(kRings / 2, kRings / 2, index(kRings / 2, 0), lowered);
        addBand(kRings / 2, kRings / 2 + 1, lowered, index(kRings / 2 + 1, 0));
    }
}

// The caller must have checked that shape.mesh is set; it is dereferenced at once.
void AppendMesh(const ColliderShape& shape, const Pose& pose, NavMeshSource& out) {
    const TriangleMeshData& mesh = *shape.mesh;
    const int base = static_cast<int>(out.vertices.size());
    // Vertices are copied even if no triangle uses them, so a mesh index plus base is the output
    // index without a remapping table.
    for (Vector3 v : mesh.vertices)
        out.vertices.push_back(pose.position + pose.rotation * Vector3::Scale(v, shape.meshScale));
    const int count = static_cast<int>(mesh.vertices.size());
    // Indices out of range are dropped here; a negative scale flips the winding back.
    const bool mirrored = shape.meshScale.x * shape.meshScale.y * shape.meshScale.z < 0.0f;
    // One or two leftover indices at the end are ignored: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // Tested before base is added. An index equal to count would otherwise name the first
        // vertex of whatever shape is appended next.
        if (a >= static_cast<std::uint32_t>(count) || b >= static_cast<std::uint32_t>(count) ||
            c >= static_cast<std::uint32_t>(count)) {
            continue;
        }
        const int ia = base + static_cast<int>(a), ib = base + static_cast<int>(b),
                  ic = base + static_cast<int>(c);
        // Mirroring on an odd number of axes reverses the facing: scale (-1, 1, 1) swaps two
        // corners, (-1, -1, 1) does not.
        if (mirrored) {
            out.indices.insert(out.indices.end(), {ia, ic, ib});
        } else {
            out.indices.insert(out.indices.end(), {ia, ib, ic});
        }
    }
}

}  // namespace

void AppendShapeTriangles(const ColliderShape& shape, const Pose& worldPose, NavMeshSource& out) {
    switch (shape.type) {
        case ShapeType::Box:
            AppendBox(shape.halfExtents, worldPose, out);
            break;
        case ShapeType::Sphere:
            AppendRounded(shape.radius, 0.0f, worldPose, out);
            break;
        case ShapeType::Capsule:
            // The straight part is what remains of the half height without the cap: height 2 and
            // radius 0.5 give 0.5. A height below the diameter gives 0, hence a sphere.
            AppendRounded(shape.radius, std::max(shape.height * 0.5f - shape.radius, 0.0f), worldPose, out);
            break;
        case ShapeType::Mesh:
            if (shape.mesh) AppendMesh(shape, worldPose, out);
            break;
    }
}

NavVolume ShapeVolume(const ColliderShape& shape, const Pose& worldPose, int area) {
    Vector3 center{};
    Vector3 half{};
    switch (shape.type) {
        case ShapeType::Box:
            half = shape.halfExtents;
            break;
        case ShapeType::Sphere:
            half = Vector3::one() * shape.radius;
            break;
        case ShapeType::Capsule:
            // Matches the triangles for short capsules: height 0.6 with radius 0.5 still reaches
            // 0.5 up and down.
            half = {shape.radius, std::max(shape.height * 0.5f, shape.radius), shape.radius};
            break;
        case ShapeType::Mesh: {
            // Leaves centre and half size at zero, a volume without extent at the pose, instead of
            // deriving them from the inverted start bounds below.
            if (!shape.mesh || shape.mesh->vertices.empty()) break;
            Vector3 lo{FLT_MAX, FLT_MAX, FLT_MAX};
            Vector3 hi{-FLT_MAX, -FLT_MAX, -FLT_MAX};
            for (Vector3 v : shape.mesh->vertices) {
                // Scaling before the comparison keeps lo below hi under a negative scale: x from 1
                // to 3 scaled by -1 becomes -3 to -1, centre -2, half size 1.
                const Vector3 scaled = Vector3::Scale(v, shape.meshScale);
                lo = Vector3::Min(lo, scaled);
                hi = Vector3::Max(hi, scaled);
            }
            center = (lo + hi) * 0.5f;
            half = (hi - lo) * 0.5f;
            break;
        }
    }
    // The centre is in the shape's own axes, so it is rotated before the position is added. It is
    // nonzero only for meshes, whose vertices need not surround their origin.
    return NavVolume::FromBox(worldPose.position + worldPose.rotation * center, half, worldPose.rotation,
                              area);
}

}  // namespace engine::detail
