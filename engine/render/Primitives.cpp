/*
 * Builds the built-in meshes from vertices and triangles computed in code. Each shape function
 * fills a local MeshBuilder, either vertex by vertex or by sweeping a profile around the y axis,
 * and Build then moves the buffers into a new Mesh. Shapes may list corners in either direction,
 * because Triangle settles the winding from the normals, so normals have to be right before
 * indices are added. CreatePrimitiveMesh picks the shape function, and PrimitiveTypeFromName turns
 * content names into its argument.
 */
#include "engine/render/Primitives.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {

class MeshBuilder {
  public:
    std::uint32_t Vertex(Vector3 p, Vector3 n, Vector2 uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }

    // Adds a triangle facing the way its vertices' normals point (clockwise seen from the front).
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        const Vector3 n = normals[a] + normals[b] + normals[c];
        // A negative dot product means the corners run the wrong way round for the normals, so two
        // are swapped. In QuadMesh the first triangle's cross product is (0, 0, 1) while its
        // normals sum to (0, 0, -3), so it is stored as v0, v2, v1.
        if (Vector3::Dot(face, n) < 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }

    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        // The corners must go round the outline in order, because the split runs along the
        // diagonal from a to c.
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // A surface of revolution about y from `rings` profile points (radius, height, normal in the xy plane).
    void Revolve(const std::vector<Vector3>& profile, const std::vector<Vector2>& profileNormals,
                 const std::vector<float>& v, int segments) {
        // Indices are offset by the vertices already present, so a surface can be added to a
        // builder that holds other parts. The profile, its normals and v are read with the same
        // index and need equal lengths.
        const std::uint32_t base = static_cast<std::uint32_t>(positions.size());
        for (std::size_t r = 0; r < profile.size(); ++r) {
            // One vertex more than there are segments: the last repeats the first position but
            // carries u = 1, so the texture does not run backwards across the seam. The sphere's
            // 17 rings of 25 give 425 vertices.
            for (int s = 0; s <= segments; ++s) {
                const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / segments;
                const float sx = std::sin(angle), cz = std::cos(angle);
                const float radius = profile[r].x;
                const Vector2 pn = profileNormals[r];
                Vertex({radius * sx, profile[r].y, radius * cz},
                       Vector3{pn.x * sx, pn.y, pn.x * cz}.normalized(),
                       {static_cast<float>(s) / segments, v[r]});
            }
        }
        const std::uint32_t stride = static_cast<std::uint32_t>(segments + 1);
        // Written as r + 1 < size so that an empty profile gives no bands; size - 1 would wrap
        // around.
        for (std::uint32_t r = 0; r + 1 < profile.size(); ++r) {
            for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
                const std::uint32_t a = base + r * stride + s, b = a + 1, c = a + stride + 1, d = a + stride;
                // An exact test against zero works because SphereRings sets the cosine at a pole
                // to exactly 0. A full quad here would include a triangle with no area. The sphere
                // gets 24 triangles at each pole and 48 in each of its 14 other bands, 720 in
                // total.
                if (positions[a].x == 0.0f && positions[a].z == 0.0f) {
                    Triangle(a, c, d);  // pole: one triangle per segment
                } else if (positions[d].x == 0.0f && positions[d].z == 0.0f) {
                    Triangle(a, b, d);
                } else {
                    Quad(a, b, c, d);
                }
            }
        }
    }

    void Disc(float y, float radius, Vector3 normal, int segments) {
        // The disc has its own rim vertices with the flat normal, so the edge between a cap and
        // the cylinder's side stays sharp instead of being shaded as a curve.
        const std::uint32_t centre = Vertex({0, y, 0}, normal, {0.5f, 0.5f});
        std::uint32_t previous = 0;
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / segments;
            const float sx = std::sin(angle), cz = std::cos(angle);
            const std::uint32_t v =
                Vertex({radius * sx, y, radius * cz}, normal, {0.5f + sx * 0.5f, 0.5f + cz * 0.5f});
            // The first rim vertex has no predecessor, so the triangles start with the second: 25
            // rim vertices make 24 triangles.
            if (s > 0) Triangle(centre, previous, v);
            previous = v;
        }
    }

    // Moves the buffers out, so a builder is good for one Build call.
    std::shared_ptr<Mesh> Build(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetPositions(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUVs(std::move(uvs));
        mesh->SetTriangles(std::move(indices));
        return mesh;
    }

    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
};

std::shared_ptr<Mesh> Cube() {
    MeshBuilder b;
    const Vector3 axes[6] = {Vector3::right(), Vector3::left(),    Vector3::up(),
                             Vector3::down(),  Vector3::forward(), Vector3::back()};
    // Each face has four vertices of its own, 24 in all, because a corner shared by three faces
    // needs three different normals.
    for (const Vector3& n : axes) {
        // Two tangents spanning the face.
        const Vector3 t1 = std::abs(n.y) > 0.5f ? Vector3::right() : Vector3::up();
        // For the top and bottom faces t1 is right, since up would be parallel to n there and this
        // product would be zero, collapsing the face to a line.
        const Vector3 t2 = Vector3::Cross(n, t1);
        const Vector3 c = n * 0.5f;
        const std::uint32_t v0 = b.Vertex(c - t1 * 0.5f - t2 * 0.5f, n, {0, 0});
        const std::uint32_t v1 = b.Vertex(c + t1 * 0.5f - t2 * 0.5f, n, {1, 0});
        const std::uint32_t v2 = b.Vertex(c + t1 * 0.5f + t2 * 0.5f, n, {1, 1});
        const std::uint32_t v3 = b.Vertex(c - t1 * 0.5f + t2 * 0.5f, n, {0, 1});
        b.Quad(v0, v1, v2, v3);
    }
    return b.Build("Cube");
}

// Rings of a sphere section of `radius` centred at `centreY`, from latitude `fromDeg` to `toDeg`
// (-90 is the bottom pole).
void SphereRings(float radius, float centreY, float fromDeg, float toDeg, int rings, float v0, float v1,
                 std::vector<Vector3>& profile, std::vector<Vector2>& normals, std::vector<float>& v) {
    // Appends rings + 1 points, so calls can be chained into one profile; rings must be at least 1
    // because t divides by it. For the sphere, i = 4 of 16 gives t = 0.25, latitude -45 degrees
    // and a point near (0.354, -0.354).
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / rings;
        const float lat = (fromDeg + (toDeg - fromDeg) * t) * std::numbers::pi_v<float> / 180.0f;
        // The float cosine of 90 degrees is a tiny non-zero number; without the snap to 0, Revolve
        // would not recognise the pole.
        const float c = std::abs(std::cos(lat)) < 1e-6f ? 0.0f : std::cos(lat);
        profile.push_back({radius * c, centreY + radius * std::sin(lat), 0});
        normals.push_back({c, std::sin(lat)});
        v.push_back(v0 + (v1 - v0) * t);
    }
}

std::shared_ptr<Mesh> Sphere() {
    MeshBuilder b;
    std::vector<Vector3> profile;
    std::vector<Vector2> normals;
    std::vector<float> v;
    SphereRings(0.5f, 0.0f, -90.0f, 90.0f, 16, 0.0f, 1.0f, profile, normals, v);
    b.Revolve(profile, normals, v, 24);
    return b.Build("Sphere");
}

std::shared_ptr<Mesh> Capsule() {
    MeshBuilder b;
    std::vector<Vector3> profile;
    std::vector<Vector2> normals;
    std::vector<float> v;
    SphereRings(0.5f, -0.5f, -90.0f, 0.0f, 8, 0.0f, 0.25f, profile, normals, v);
    // The lower half ends at y = -0.5 and this one starts at y = 0.5, both with radius 0.5, so the
    // band Revolve puts between them is the straight wall, with v from 0.25 to 0.75.
    SphereRings(0.5f, 0.5f, 0.0f, 90.0f, 8, 0.75f, 1.0f, profile, normals, v);
    b.Revolve(profile, normals, v, 24);
    return b.Build("Capsule");
}

std::shared_ptr<Mesh> Cylinder() {
    MeshBuilder b;
    b.Revolve({{0.5f, -1.0f, 0}, {0.5f, 1.0f, 0}}, {{1, 0}, {1, 0}}, {0.0f, 1.0f}, 24);
    b.Disc(1.0f, 0.5f, Vector3::up(), 24);
    b.Disc(-1.0f, 0.5f, Vector3::down(), 24);
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> Plane() {
    MeshBuilder b;
    constexpr int cells = 10;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const float u = static_cast<float>(x) / cells, w = static_cast<float>(z) / cells;
            b.Vertex({u * 10.0f - 5.0f, 0.0f, w * 10.0f - 5.0f}, Vector3::up(), {u, w});
        }
    }
    for (std::uint32_t z = 0; z < cells; ++z) {
        for (std::uint32_t x = 0; x < cells; ++x) {
            const std::uint32_t a = z * (cells + 1) + x;
            // Rows are cells + 1 = 11 vertices long, so the first cell uses 0, 1, 12 and 11.
            b.Quad(a, a + 1, a + cells + 2, a + cells + 1);
        }
    }
    return b.Build("Plane");
}

std::shared_ptr<Mesh> QuadMesh() {
    MeshBuilder b;
    const Vector3 n = Vector3::back();
    const std::uint32_t v0 = b.Vertex({-0.5f, -0.5f, 0}, n, {0, 0});
    const std::uint32_t v1 = b.Vertex({0.5f, -0.5f, 0}, n, {1, 0});
    const std::uint32_t v2 = b.Vertex({0.5f, 0.5f, 0}, n, {1, 1});
    const std::uint32_t v3 = b.Vertex({-0.5f, 0.5f, 0}, n, {0, 1});
    b.Quad(v0, v1, v2, v3);
    return b.Build("Quad");
}

}  // namespace

std::shared_ptr<Mesh> CreatePrimitiveMesh(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return Cube();
        case PrimitiveType::Sphere:
            return Sphere();
        case PrimitiveType::Capsule:
            return Capsule();
        case PrimitiveType::Cylinder:
            return Cylinder();
        case PrimitiveType::Plane:
            return Plane();
        case PrimitiveType::Quad:
            return QuadMesh();
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; it gets a
    // cube rather than null.
    return Cube();
}

std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, PrimitiveType> kNames[] = {
        {"Cube", PrimitiveType::Cube},       {"Sphere", PrimitiveType::Sphere},
        {"Capsule", PrimitiveType::Capsule}, {"Cylinder", PrimitiveType::Cylinder},
        {"Plane", PrimitiveType::Plane},     {"Quad", PrimitiveType::Quad},
    };
    // The match is exact and case-sensitive: "cube" gives nullopt.
    for (const auto& [n, t] : kNames) {
        if (n == name) return t;
    }
    return std::nullopt;
}

}  // namespace engine
