// Ray, sphere-cast and overlap queries, including queries that start inside a collider.
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::test {
namespace {

// A wall 1 m thick across x = 5..6, a trigger box at x = 2..3, a sphere on the ignore-raycast layer at
// x = 8, and a static triangle ramp mesh standing at x = 10.
class Queries : public PhysicsTestScene {
  protected:
    // Everything is centred on y = z = 0, so a ray along +x from the origin meets the trigger at
    // 2, the wall at 5, the sphere at 7.5 and the panel at 10. The expected distances in the tests
    // below follow from these four numbers.
    void SetUp() override {
        wall = Static({5.5f, 0, 0}, ColliderShape::Box({0.5f, 2, 2}));
        trigger = Static({2.5f, 0, 0}, ColliderShape::Box({0.5f, 0.5f, 0.5f}), {}, true);
        // Placed between the wall and the panel, so that a query with the default mask shows by
        // its distance whether the layer was skipped.
        hidden = Static({8, 0, 0}, ColliderShape::Sphere(0.5f), {}, false, kIgnoreRaycastLayer);
        auto mesh = std::make_shared<TriangleMeshData>();
        // A flat square in the local plane x = 0, without thickness. Its two triangles share the
        // diagonal y = z, which the rays along the axis hit exactly.
        mesh->vertices = {{0, -2, -2}, {0, -2, 2}, {0, 2, 2}, {0, 2, -2}};
        mesh->indices = {0, 1, 2, 0, 2, 3};
        panel = Static({10, 0, 0}, ColliderShape::Mesh(mesh));
    }
    BodyId wall, trigger, hidden, panel;
};

// When hits is false the loop skips distance and normal, so those cases leave them at zero.
struct RayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    PhysicsLayerMask mask;
    QueryTriggerInteraction triggers;
    bool hits;
    float distance;
    Vector3 normal;
};

// From the middle of the wall at 5.5, a ray forward finds the sphere at 7.5 - 5.5 = 2, and a ray
// back finds the trigger's far face at 5.5 - 3 = 2.5. From x = 7 the default mask passes the
// sphere and reaches the panel at 3, while all layers stop at 0.5.
TEST_F(Queries, RaycastTable) {
    const auto all = QueryTriggerInteraction::Collide;
    const auto ignore = QueryTriggerInteraction::Ignore;
    // In the case with direction length 7, the limit of 5.1 is in metres and just reaches the wall
    // at 5. The panel struck from x = 12 reports a normal of +x, turned to face the ray. A zero
    // direction is answered with no hit.
    const RayCase cases[] = {
        {"hits the trigger first when triggers count",
         {0, 0, 0},
         {1, 0, 0},
         kInfiniteDistance,
         kDefaultRaycastLayers,
         all,
         true,
         2.0f,
         {-1, 0, 0}},
        {"passes the trigger when triggers are ignored",
         {0, 0, 0},
         {1, 0, 0},
         kInfiniteDistance,
         kDefaultRaycastLayers,
         ignore,
         true,
         5.0f,
         {-1, 0, 0}},
        {"stops short of the wall", {0, 0, 0}, {1, 0, 0}, 4.9f, kDefaultRaycastLayers, ignore, false, 0, {}},
        {"direction need not be unit length",
         {0, 0, 0},
         {7, 0, 0},
         5.1f,
         kDefaultRaycastLayers,
         ignore,
         true,
         5.0f,
         {-1, 0, 0}},
        {"starting inside the wall ignores it",
         {5.5f, 0, 0},
         {1, 0, 0},
         kInfiniteDistance,
         kAllLayers,
         ignore,
         true,
         2.0f,
         {-1, 0, 0}},
        {"starting inside the wall, looking back",
         {5.5f, 0, 0},
         {-1, 0, 0},
         kInfiniteDistance,
         kAllLayers,
         all,
         true,
         2.5f,
         {1, 0, 0}},
        {"default mask skips ignore-raycast",
         {7, 0, 0},
         {1, 0, 0},
         kInfiniteDistance,
         kDefaultRaycastLayers,
         all,
         true,
         3.0f,
         {-1, 0, 0}},
        {"all layers see ignore-raycast",
         {7, 0, 0},
         {1, 0, 0},
         kInfiniteDistance,
         kAllLayers,
         all,
         true,
         0.5f,
         {-1, 0, 0}},
        {"mask without the wall's layer",
         {4, 0, 0},
         {1, 0, 0},
         kInfiniteDistance,
         LayerBit(5),
         all,
         false,
         0,
         {}},
        {"mesh is hit from behind too",
         {12, 0, 0},
         {-1, 0, 0},
         kInfiniteDistance,
         LayerBit(kDefaultLayer),
         all,
         true,
         2.0f,
         {1, 0, 0}},
        {"misses everything", {0, 10, 0}, {1, 0, 0}, kInfiniteDistance, kAllLayers, all, false, 0, {}},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, kInfiniteDistance, kAllLayers, all, false, 0, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsHit hit;
        const bool result = world.Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
        ASSERT_EQ(result, c.hits);
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(Vector3::Distance(hit.normal, c.normal), 0.0f, 1e-3f);
        // The point must agree with the distance along the unit direction. Normalising matters for
        // the case whose direction is 7 long, where the product would otherwise be 35 m.
        EXPECT_NEAR(Vector3::Distance(hit.point, c.origin + c.direction.normalized() * c.distance), 0.0f,
                    1e-3f);
        EXPECT_TRUE(hit.body.valid());
        // The two ids in the hit must belong together, so that a caller can start from either one.
        EXPECT_EQ(world.GetColliderBody(hit.collider), hit.body);
    }
}

// Neither call passes an interaction, so the default follows the world's setting. Triggers count
// at first and the nearer trigger is hit; once switched off, the same ray reaches the wall.
TEST_F(Queries, GlobalTriggerSettingDecidesUseGlobal) {
    PhysicsHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.body, trigger);
    world.SetQueriesHitTriggers(false);
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.body, wall);
}

TEST_F(Queries, RaycastAllIsSortedAndListsEachColliderOnce) {
    std::vector<PhysicsHit> hits;
    const int n = world.RaycastAll({0, 0, 0}, {1, 0, 0}, hits, kInfiniteDistance, kAllLayers,
                                   QueryTriggerInteraction::Collide);
    // Stops here on a wrong count, since the loops below index hits up to n.
    ASSERT_EQ(n, 4);
    const BodyId order[] = {trigger, wall, hidden, panel};
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(hits[i].body, order[i]) << i;
    // Strictly less, so two entries at the same distance fail. That would show the panel listed
    // once per triangle, as the ray crosses their shared edge.
    for (int i = 1; i < n; ++i)
        EXPECT_LT(hits[i - 1].distance, hits[i].distance);
}

// One body at y = 5 carries two spheres, at x = -1 and x = 1. A ray down at x = 1 must name the
// right-hand collider along with the shared body, and bring back both user ids. The top of the
// sphere is at 5.5, so from y = 10 the distance is 4.5.
TEST_F(Queries, RaysHitRigidBodiesAndReportTheChildCollider) {
    BodyDesc d;
    d.type = BodyType::Rigid;
    d.useGravity = false;
    d.pose.position = {0, 5, 0};
    d.userId = 77;
    const BodyId body = world.CreateBody(d);
    ColliderDesc a;
    a.shape = ColliderShape::Sphere(0.5f);
    a.localPose.position = {-1, 0, 0};
    a.userId = 1;
    // Copies the shape from the first child; position, layer and user id are then replaced so that
    // the two can be told apart.
    ColliderDesc b = a;
    b.localPose.position = {1, 0, 0};
    b.layer = 6;
    b.userId = 2;
    world.AddCollider(body, a);
    const ColliderId right = world.AddCollider(body, b);

    PhysicsHit hit;
    ASSERT_TRUE(world.Raycast({1, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, right);
    EXPECT_EQ(hit.colliderUser, 2u);
    EXPECT_EQ(hit.bodyUser, 77u);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // The child on layer 6 is filtered out on its own, the other child is still seen.
    EXPECT_FALSE(world.Raycast({1, 10, 0}, {0, -1, 0}, hit, 20, LayerBit(kDefaultLayer)));
    EXPECT_TRUE(world.Raycast({-1, 10, 0}, {0, -1, 0}, hit, 20, LayerBit(kDefaultLayer)));
}

struct SweepCase {
    const char* name;
    Vector3 origin;
    float radius;
    Vector3 direction;
    bool hits;
    float distance;
    Vector3 normal;
};

// The sphere touches the wall when its centre is one radius short of it, 5 - 0.5 = 4.5. At height
// 2.6 its lowest point is 2.1, above the tops of the wall and the panel at 2. The overlapping case
// casts upwards, so the normal of -y shows that it comes from the cast direction and not from the
// wall's face, which would give -x.
TEST_F(Queries, SphereCastTable) {
    const SweepCase cases[] = {
        {"reaches the wall at its radius", {0, 0, 0}, 0.5f, {1, 0, 0}, true, 4.5f, {-1, 0, 0}},
        {"clears the wall's top", {0, 2.6f, 0}, 0.5f, {1, 0, 0}, false, 0, {}},
        {"starting in overlap reports distance 0 facing back",
         {4.8f, 0, 0},
         0.5f,
         {0, 1, 0},
         true,
         0.0f,
         {0, -1, 0}},
    };
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsHit hit;
        // The mask drops the sphere on the ignore-raycast layer and the trigger is ignored, which
        // leaves the wall as the expected hit.
        const bool result = world.SphereCast(c.origin, c.radius, c.direction, hit, 20,
                                             LayerBit(kDefaultLayer), QueryTriggerInteraction::Ignore);
        ASSERT_EQ(result, c.hits);
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
        EXPECT_NEAR(Vector3::Distance(hit.normal, c.normal), 0.0f, 1e-2f);
        EXPECT_EQ(hit.body, wall);
    }
}

// From x = 4 both the wall at 5 and the trigger's face at 3 are 1 m away, so radius 0.5 finds
// neither and radius 2 finds both.
TEST_F(Queries, OverlapAndCheckQueries) {
    std::vector<ColliderId> found;
    EXPECT_EQ(world.OverlapSphere({4.8f, 0, 0}, 0.5f, found), 1);
    EXPECT_EQ(found.front(), FirstCollider(wall));
    EXPECT_EQ(world.OverlapSphere({4, 0, 0}, 0.5f, found), 0) << "a gap of 0.5 m";
    EXPECT_EQ(world.OverlapSphere({4, 0, 0}, 2.0f, found), 2) << "wall and trigger";
    EXPECT_EQ(world.OverlapSphere({4, 0, 0}, 2.0f, found, kAllLayers, QueryTriggerInteraction::Ignore), 1);
    EXPECT_TRUE(world.CheckSphere({8, 0, 0}, 0.2f, kAllLayers));
    EXPECT_FALSE(world.CheckSphere({8, 0, 0}, 0.2f)) << "default mask leaves out ignore-raycast";
    // The panel has no thickness, so the sphere counts by crossing its surface: the centre is 0.3
    // past it, within the radius of 0.5.
    EXPECT_TRUE(world.CheckSphere({10.3f, 0, 0}, 0.5f)) << "crosses the mesh panel";

    // A lying capsule from x = 3.5 to 4.2 of radius 0.3 stops short of the wall; a longer one reaches it.
    EXPECT_FALSE(world.CheckCapsule({3.5f, 0, 0}, {4.2f, 0, 0}, 0.3f));
    // The end cap reaches 4.9 + 0.3 = 5.2, past the wall's face at 5. The other end stops at 3.2,
    // clear of the trigger that ends at 3, so the wall alone decides the answer.
    EXPECT_TRUE(world.CheckCapsule({3.5f, 0, 0}, {4.9f, 0, 0}, 0.3f));
    // The capsule ends at 9.3, so it takes in the trigger, the wall and the sphere but not the
    // panel at 10.
    EXPECT_EQ(
        world.OverlapCapsule({0, 0, 0}, {9, 0, 0}, 0.3f, found, kAllLayers, QueryTriggerInteraction::Collide),
        3);
    // Standing capsule (as for a car's exit spot): free beside the wall, blocked inside it.
    EXPECT_FALSE(world.CheckCapsule({3, -1, 1}, {3, 1, 1}, 0.4f));
    // The capsule lies wholly within the wall, touching no face, and must still count as blocked.
    EXPECT_TRUE(world.CheckCapsule({5.5f, -1, 0}, {5.5f, 1, 0}, 0.4f));
}

// A controller has a collider but no body, so the hit's body id is invalid and callers must check
// it before use. The hit distance of 3 puts its top at y = -3, two metres above the position
// given.
TEST_F(Queries, QueriesSeeControllersButNotDisabledColliders) {
    CharacterControllerDesc d;
    d.position = {0, -5, 0};
    const ControllerId controller = world.CreateController(d);
    PhysicsHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, world.GetControllerCollider(controller));
    EXPECT_FALSE(hit.body.valid());
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);

    world.SetColliderEnabled(FirstCollider(wall), false);
    // The sphere is centred in the disabled wall, so the miss comes from the switch and not from
    // the position.
    EXPECT_FALSE(world.CheckSphere({5.5f, 0, 0}, 0.2f));
    // All layers are asked for because the next thing behind the wall is the sphere, which the
    // default mask would skip.
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, kAllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.body, hidden);
}

}  // namespace
}  // namespace engine::test
