// Built-in primitives, OBJ meshes and camera conversions: CPU only.
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/math/Quaternion.h"
#include "engine/render/CameraMath.h"
#include "engine/render/ObjMesh.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

// Checks mesh data and camera maths by geometric properties instead of stored results. FaceNormal
// crosses two edges of the triangle that starts at index i, so the direction follows the winding
// and the length is twice the area; it is not normalised. The primitive and OBJ tests use it to
// see which way faces point, the OBJ error test looks for text in the parser's message, and the
// camera test projects points to the screen and back.
Vector3 FaceNormal(const Mesh& mesh, const std::vector<std::uint32_t>& tris, std::size_t i) {
    const auto& p = mesh.positions();
    return Vector3::Cross(p[tris[i + 1]] - p[tris[i]], p[tris[i + 2]] - p[tris[i]]);
}

TEST(PrimitivesTest, SizesAndOutwardFacingTriangles) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
        bool convex;  // every front face points away from the centre
    };
    const Case cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}, true},     {PrimitiveType::Sphere, {1, 1, 1}, true},
        {PrimitiveType::Capsule, {1, 2, 1}, true},  {PrimitiveType::Cylinder, {1, 2, 1}, true},
        {PrimitiveType::Plane, {10, 0, 10}, false}, {PrimitiveType::Quad, {1, 1, 0}, false},
    };
    for (const Case& c : cases) {
        auto mesh = CreatePrimitiveMesh(c.type);
        SCOPED_TRACE(mesh->name());
        const Vector3 size = mesh->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-4f);
        EXPECT_NEAR(size.y, c.size.y, 1e-4f);
        EXPECT_NEAR(size.z, c.size.z, 1e-4f);
        const auto& tris = mesh->GetTriangles(0);
        ASSERT_FALSE(tris.empty());
        // The loop below looks up normals with position indices, so both arrays need the same
        // length.
        ASSERT_EQ(mesh->normals().size(), mesh->positions().size());
        // Counting the bad triangles gives one failure per mesh instead of one for each triangle.
        int wrong = 0;
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            const Vector3 n = FaceNormal(*mesh, tris, i);
            // The limit applies to the squared length of the cross product, so 1e-12 skips
            // triangles whose doubled area is below 1e-6. Their direction would be rounding noise.
            if (n.sqrMagnitude() < 1e-12f) continue;  // pole slivers
            const Vector3 centroid = (mesh->positions()[tris[i]] + mesh->positions()[tris[i + 1]] +
                                      mesh->positions()[tris[i + 2]]) /
                                     3.0f;
            // For a closed shape around the origin the centroid itself points outwards. A flat
            // mesh through the origin has centroids lying in its own plane, where the dot product
            // would be 0 and count as wrong, so the stored vertex normal is the reference there.
            const Vector3 outward = c.convex ? centroid : mesh->normals()[tris[i]];
            if (Vector3::Dot(n, outward) <= 0.0f) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
    }
    // The plane faces up and the quad faces a camera looking down +z.
    EXPECT_EQ(CreatePrimitiveMesh(PrimitiveType::Plane)->normals()[0], Vector3::up());
    EXPECT_EQ(CreatePrimitiveMesh(PrimitiveType::Quad)->normals()[0], Vector3::back());
    EXPECT_EQ(PrimitiveTypeFromName("Capsule"), PrimitiveType::Capsule);
    EXPECT_FALSE(PrimitiveTypeFromName("Teapot").has_value());
}

TEST(ObjMeshTest, ParsesGroupsIntoSubmeshesInLeftHandedAxes) {
    // A unit square in x-y seen from +z in the modelling tool (counter-clockwise), then one triangle
    // with a second material, using negative indices.
    const char* obj = R"(# test
v 0 0 1
v 1 0 1
v 1 1 1
v 0 1 1
vt 0 0
vt 1 0
vt 1 1
vt 0 1
usemtl a
f 1/1 2/2 3/3 4/4
usemtl b
f -4/-4 -3/-3 -2/-2
)";
    auto mesh = ParseObjMesh(obj, "square.obj");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->subMeshCount(), 2);
    // The four-cornered face becomes two triangles, hence six indices.
    EXPECT_EQ(mesh->GetTriangles(0).size(), 6u);
    // Negative indices count back from the last vertex read: with four vertices, -4 -3 -2 means 1
    // 2 3, a single triangle.
    EXPECT_EQ(mesh->GetTriangles(1).size(), 3u);
    EXPECT_FLOAT_EQ(mesh->positions()[0].z, -1.0f) << "z is mirrored";
    // Facing +z in a right-handed file means facing -z here: towards a camera at the origin looking +z.
    const Vector3 n = FaceNormal(*mesh, mesh->GetTriangles(0), 0);
    EXPECT_LT(n.z, 0.0f);
    // The text has no vn lines, so the parser has to supply the normals, and they must agree with
    // the winding.
    EXPECT_LT(mesh->normals()[0].z, 0.0f);
}

TEST(ObjMeshTest, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"v 0 0 0\nv 1 0 0\nf 1 2 3\n", "line 3: vertex index 3 is out of range"},
        {"v 0 zero 0\n", "line 1: 'v' needs three numbers"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/9 2 3\n", "line 4: texture index 9"},
        {"v 0 0 0\nf 1 1\n", "line 2: a face needs at least three corners"},
        {"# nothing\n", "no faces"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::string error;
        EXPECT_EQ(ParseObjMesh(c.text, "bad.obj", &error), nullptr);
        EXPECT_NE(error.find("bad.obj"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(CameraMathTest, ScreenPointsRoundTripThroughWorld) {
    RenderCamera camera;
    camera.position = {1, 2, -5};
    camera.rotation = Quaternion::Euler(10, 20, 0);
    // On an 800 x 600 screen this rect covers x from 200 to 600, so a conversion that ignored its
    // offset or its narrower shape would miss.
    camera.viewport = {0.25f, 0.0f, 0.5f, 1.0f};
    const Vector2 screen{800, 600};
    const Vector3 points[] = {{1, 2, 0}, {3, 1, 4}, {-2, 4, 10}};
    for (const Vector3& world : points) {
        const Vector3 s = WorldToScreenPoint(camera, screen, world);
        // Screen z is the depth along the camera's forward axis, not the distance. The first point
        // is 5 away, but its depth is 5 * cos(10) * cos(20), about 4.63.
        EXPECT_NEAR(s.z, Vector3::Dot(world - camera.position, camera.rotation * Vector3::forward()), 1e-3f);
        const Vector3 back = ScreenToWorldPoint(camera, screen, s);
        EXPECT_NEAR(Vector3::Distance(back, world), 0.0f, 1e-3f);
        const Ray ray = ScreenPointToRay(camera, screen, {s.x, s.y});
        const Vector3 toPoint = world - ray.origin;
        // The cross product vanishes when the point lies on the ray's line. The dot product after
        // it rules out a point behind the origin, which would pass this check too.
        EXPECT_NEAR(Vector3::Cross(ray.direction, toPoint).magnitude(), 0.0f, 1e-3f)
            << "ray misses the point";
        EXPECT_GT(Vector3::Dot(ray.direction, toPoint), 0.0f);
    }
    // The centre of the camera's rect looks straight ahead; right on screen is +x for an unrotated camera.
    RenderCamera straight;
    const Vector3 ahead = WorldToScreenPoint(straight, screen, {0, 0, 10});
    EXPECT_NEAR(ahead.x, 400, 1e-3f);
    EXPECT_NEAR(ahead.y, 300, 1e-3f);
    EXPECT_GT(WorldToScreenPoint(straight, screen, {1, 1, 10}).x, 400);
    // Screen y grows upwards, so a point above the axis lands above 300.
    EXPECT_GT(WorldToScreenPoint(straight, screen, {1, 1, 10}).y, 300);
}

}  // namespace
}  // namespace engine
