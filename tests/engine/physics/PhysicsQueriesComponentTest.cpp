// Physics queries through components: what they hit, what they report, layers, triggers, starting
// inside, and mesh colliders from content fields.
#include <algorithm>
#include <memory>

#include "engine/log/LogCapture.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/ComponentScene.h"

namespace physicstest {
namespace {

using namespace engine;

// Places four colliders in a row along the x axis and queries them through the static Physics
// calls, comparing each answer with a distance or a name worked out by hand. Every test starts
// from the same row, because SetUp builds it afresh, and the member pointers let a test check
// which component was reported. Larger sets of inputs sit in tables whose loop prints the case
// name on failure. Later tests add objects of their own away from the row: a mesh ground, a broken
// mesh and a turned, scaled box.
class PhysicsQueries : public ComponentScene {
  protected:
    void SetUp() override {
        ComponentScene::SetUp();
        // Along +x: a solid box at x = 5, a trigger box at x = 10, a body's sphere at x = 15, a box on
        // layer 8 at x = 20. All 1 m wide, centred on y = 0.
        solid = Box("Solid", {5, 0, 0}, {1, 1, 1});
        trigger = Box("Trigger", {10, 0, 0}, {1, 1, 1});
        // A trigger is still a collider in the world, so whether a query reports it depends on the
        // QueryTriggerInteraction passed in.
        trigger->SetIsTrigger(true);
        body = Ball("Body", {15, 0, 0});
        // Without this the ball would start to fall during the frame below, and the distances
        // measured along y = 0 would drift.
        body->SetUseGravity(false);
        layered = Box("Layered", {20, 0, 0}, {1, 1, 1});
        layered->gameObject()->SetLayer(8);
        Frames(1);  // layer changes reach the world with the next step
    }
    BoxCollider* solid = nullptr;
    BoxCollider* trigger = nullptr;
    Rigidbody* body = nullptr;
    BoxCollider* layered = nullptr;
};

// Expected distances run from the origin to the near face, half a metre before each centre. From x
// = 0 the solid box is met at 5 - 0.5 = 4.5, and from x = 7 the trigger at 9.5 - 7 = 2.5. Ignoring
// triggers, the same ray goes on to the ball at 14.5 - 7 = 7.5.
TEST_F(PhysicsQueries, RaycastTable) {
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
        LayerMask mask;
        QueryTriggerInteraction triggers;
        const char* expected;  // object name, or nullptr for no hit
        float distance;
    };
    // This mask leaves out the layer of the three nearer objects, so a ray from x = 0 passes
    // through them and stops at 19.5.
    const LayerMask onlyLayer8 = LayerMask::Of(8);
    // The case that starts at x = 5 is in the middle of the solid box. The box is passed over and
    // the ball is reported at 14.5 - 5 = 9.5. The direction of length 7 must still give 4.5, since
    // distance is in metres and not in multiples of the direction.
    const Case cases[] = {
        {"first solid box",
         {0, 0, 0},
         {1, 0, 0},
         Physics::Infinity,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal,
         "Solid",
         4.5f},
        {"too short",
         {0, 0, 0},
         {1, 0, 0},
         4.0f,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal,
         nullptr,
         0},
        {"unnormalised direction",
         {0, 0, 0},
         {7, 0, 0},
         Physics::Infinity,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal,
         "Solid",
         4.5f},
        {"trigger hit when asked",
         {7, 0, 0},
         {1, 0, 0},
         Physics::Infinity,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::Collide,
         "Trigger",
         2.5f},
        {"trigger skipped when ignored",
         {7, 0, 0},
         {1, 0, 0},
         Physics::Infinity,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::Ignore,
         "Body",
         7.5f},
        {"starting inside a box: it is not hit, what lies behind is",
         {5, 0, 0},
         {1, 0, 0},
         Physics::Infinity,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::Ignore,
         "Body",
         9.5f},
        {"layer mask picks one layer",
         {0, 0, 0},
         {1, 0, 0},
         Physics::Infinity,
         onlyLayer8,
         QueryTriggerInteraction::UseGlobal,
         "Layered",
         19.5f},
        {"nothing that way",
         {0, 0, 0},
         {-1, 0, 0},
         Physics::Infinity,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal,
         nullptr,
         0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
        EXPECT_EQ(found, c.expected != nullptr) << c.name;
        // The overload without a hit result must give the same yes or no as the one that fills it
        // in.
        EXPECT_EQ(Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers), found)
            << c.name;
        // A wrong yes or no has been reported above by then. Going on would read a hit that was
        // not filled in, or compare with a null name.
        if (!found || !c.expected) continue;
        // An assert and not an expect, because the next line dereferences the collider.
        ASSERT_NE(hit.collider, nullptr) << c.name;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        // Each case that hits travels towards +x and meets a face or the ball's pole head on, so
        // one normal serves the whole table.
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f) << c.name;
    }
}

// With a Rigidbody the hit carries the body and the body's transform. Without one, rigidbody is
// null and transform is that of the collider itself. The ball has radius 0.5 and its centre at y =
// 0, so a ray from above lands at y = 0.5.
TEST_F(PhysicsQueries, HitsNameTheBodyAndItsTransform) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({15, 5, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, body->GetComponent<SphereCollider>());
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_EQ(hit.transform, body->transform());
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({5, 5, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, solid->transform());
}

// No frame is run between a change and the query after it, so adding, disabling and deactivating
// must all show at once, without waiting for a step. The box lies on +z, clear of the row along x.
TEST_F(PhysicsQueries, QueriesSeeCollidersAddedThisFrameAndNotDisabledOnes) {
    BoxCollider* fresh = Box("Fresh", {0, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider, fresh);
    fresh->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
    // The component is enabled again first, so that the miss below comes from the inactive object
    // alone.
    fresh->SetEnabled(true);
    fresh->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
}

// All four are met at 4.5, 9.5, 14.5 and 19.5. AllLayers and Collide are passed so that neither
// the layer nor the trigger flag removes one.
TEST_F(PhysicsQueries, RaycastAllListsEveryColliderNearestFirst) {
    const std::vector<RaycastHit> hits = Physics::RaycastAll(
        {0, 0, 0}, {1, 0, 0}, Physics::Infinity, Physics::AllLayers, QueryTriggerInteraction::Collide);
    // Stops the test on a wrong count, before the fixed indexes below could run past the end.
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider, solid);
    EXPECT_EQ(hits[1].collider, trigger);
    EXPECT_EQ(hits[2].rigidbody, body);
    EXPECT_EQ(hits[3].collider, layered);
    // The 12 m limit takes in the solid box at 4.5 and the trigger at 9.5 but not the ball at
    // 14.5, so the count drops from 2 to 1 when triggers stop counting.
    std::vector<RaycastHit> reused;
    // UseGlobal hits triggers until told otherwise.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, reused, 12.0f), 2);
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, reused, 12.0f), 1);
}

// In the grazing case the sphere's centre is 0.8 - 0.5 = 0.3 above the top edge of the box. With
// radius 0.5 it touches that edge when the centre is sqrt(0.25 - 0.09) = 0.4 short of the face,
// hence 4.5 - 0.4 = 4.1. At height 1.2 the sphere's lowest point is 0.7, which clears the top at
// 0.5.
TEST_F(PhysicsQueries, SphereCastTable) {
    struct Case {
        const char* name;
        Vector3 origin;
        float radius;
        const char* expected;
        float distance;
    };
    const Case cases[] = {
        {"grazes the box with its side", {0, 0.8f, 0}, 0.5f, "Solid", 4.5f - 0.4f},
        {"passes above", {0, 1.2f, 0}, 0.5f, nullptr, 0},
        {"starts overlapping the box: distance 0", {4.8f, 0, 0}, 0.5f, "Solid", 0.0f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found =
            Physics::SphereCast(c.origin, c.radius, {1, 0, 0}, hit, Physics::Infinity,
                                Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore);
        EXPECT_EQ(found, c.expected != nullptr) << c.name;
        if (!found || !c.expected) continue;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 0.05f) << c.name;
    }
    // An initial overlap has no contact found by moving, so the hit holds substitute values: the
    // reversed cast direction as normal and the start position as point. Code that reads them must
    // not take them for the surface of the box.
    RaycastHit inside;
    ASSERT_TRUE(Physics::SphereCast({4.8f, 0, 0}, 0.5f, {1, 0, 0}, inside));
    EXPECT_NEAR(inside.normal.x, -1.0f, 1e-3f) << "opposite to the cast";
    EXPECT_NEAR(inside.point.x, 4.8f, 1e-3f) << "at the origin";
}

// A sphere overlaps when the gap to the shape is less than its radius. From x = 7.5 the solid box
// and the trigger are both 2 m away, inside the 3 m radius, while the ball is 7 m away. Unlike a
// ray, a sphere wholly inside the box does count it.
TEST_F(PhysicsQueries, OverlapsAndChecks) {
    struct Case {
        const char* name;
        Vector3 center;
        float radius;
        QueryTriggerInteraction triggers;
        std::vector<const char*> expected;
    };
    const Case cases[] = {
        {"around the solid box", {5, 1, 0}, 0.7f, QueryTriggerInteraction::UseGlobal, {"Solid"}},
        {"small sphere inside the box counts",
         {5, 0, 0},
         0.1f,
         QueryTriggerInteraction::UseGlobal,
         {"Solid"}},
        {"between solid and trigger",
         {7.5f, 0, 0},
         3.0f,
         QueryTriggerInteraction::UseGlobal,
         {"Solid", "Trigger"}},
        {"triggers ignored", {7.5f, 0, 0}, 3.0f, QueryTriggerInteraction::Ignore, {"Solid"}},
        {"empty space", {0, 10, 0}, 1.0f, QueryTriggerInteraction::UseGlobal, {}},
    };
    std::vector<Collider*> found;
    for (const Case& c : cases) {
        Physics::OverlapSphere(c.center, c.radius, found, Physics::AllLayers, c.triggers);
        std::vector<std::string> names;
        for (Collider* col : found)
            names.push_back(col->gameObject()->name());
        // The order of overlap results is not part of what is tested. Sorting makes the lists
        // comparable, so the expected names in the table must be in alphabetical order.
        std::sort(names.begin(), names.end());
        // Turned into strings so that the comparison is of the text and not of pointers.
        std::vector<std::string> expected(c.expected.begin(), c.expected.end());
        EXPECT_EQ(names, expected) << c.name;
        EXPECT_EQ(Physics::CheckSphere(c.center, c.radius, Physics::AllLayers, c.triggers), !expected.empty())
            << c.name;
    }
    EXPECT_TRUE(Physics::CheckCapsule({15, -3, 0}, {15, 3, 0}, 0.2f));
    // At x = 13 the capsule reaches from 12.8 to 13.2, in the gap between the trigger's end at
    // 10.5 and the ball's start at 14.5.
    EXPECT_FALSE(Physics::CheckCapsule({13, -3, 0}, {13, 3, 0}, 0.2f));
    // The axis lies at y = 2, so radius 1.6 reaches down to 0.4, just under the tops at 0.5. The
    // end cap stops at x = 16.6, short of the box on layer 8.
    const std::vector<Collider*> both = Physics::OverlapCapsule(
        {5, 2, 0}, {15, 2, 0}, 1.6f, Physics::AllLayers, QueryTriggerInteraction::Ignore);
    EXPECT_EQ(both.size(), 2u) << "the solid box and the ball";
}

TEST_F(PhysicsQueries, MeshColliderFromContentFieldsAndBadMeshes) {
    auto* ground = Object("Ground", {0, -2, 0})->AddComponent<MeshCollider>();
    auto mesh = std::make_shared<TriangleMeshData>();
    mesh->vertices = {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}};
    // Two triangles share the diagonal from corner 0 to corner 2, where x = z. The ray at (1, 1)
    // comes down exactly on that edge and must not slip between them.
    mesh->indices = {0, 1, 2, 0, 2, 3};
    ground->SetMesh(mesh);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 1}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, ground);
    EXPECT_NEAR(hit.point.y, -2.0f, 1e-3f);
    EXPECT_TRUE(ground->isStatic());

    // Capturing starts before the bad mesh is set, because the error is expected from SetMesh
    // itself.
    LogCapture logs;
    auto* broken = Object("Broken", {0, -5, 0})->AddComponent<MeshCollider>();
    auto bad = std::make_shared<TriangleMeshData>();
    bad->vertices = {{0, 0, 0}, {1, 0, 0}};
    // Index 7 points past the two vertices. The mesh has to be refused with an error that names
    // the object.
    bad->indices = {0, 1, 7};
    broken->SetMesh(bad);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "Broken"));
    EXPECT_TRUE(logs.Has(LogLevel::Error, "index"));
    Frames(1);  // and the world carries on
}

// The list must hold colliders without a Rigidbody, including one added a moment ago with no frame
// run, and leave out the ball's. Shape, pose and bounds are then checked against the transform's
// scale and rotation.
TEST_F(PhysicsQueries, StaticCollidersOfASceneForNavigationBakes) {
    GameObject* rotated = Object("Rotated", {0, 3, 0});
    rotated->transform()->SetRotation(Quaternion::AngleAxis(90, Vector3::up()));
    rotated->transform()->SetLocalScale({2, 1, 1});
    auto* box = rotated->AddComponent<BoxCollider>();
    box->SetCenter({1, 0, 0});
    std::vector<Collider*> statics;
    Physics::GetStaticColliders(rotated->scene(), statics);
    EXPECT_NE(std::find(statics.begin(), statics.end(), box), statics.end());
    EXPECT_NE(std::find(statics.begin(), statics.end(), solid), statics.end());
    EXPECT_EQ(std::find(statics.begin(), statics.end(), body->GetComponent<Collider>()), statics.end());
    const ColliderShape shape = box->worldShape();
    // The default half size of 0.5 is doubled by the x scale. The shape stays in the box's own
    // axes, so the long side is still x here.
    EXPECT_NEAR(shape.halfExtents.x, 1.0f, 1e-5f);
    const Pose pose = box->worldPose();
    EXPECT_NEAR(pose.position.z, -2.0f, 1e-4f) << "centre (1, 0, 0) scaled by 2 and turned onto -z";
    const Bounds b = box->bounds();
    // Bounds are along the world axes. The quarter turn about y lays the long side along z, so the
    // extents swap to 1 on z and 0.5 on x.
    EXPECT_NEAR(b.extents.z, 1.0f, 1e-4f);
    EXPECT_NEAR(b.extents.x, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace physicstest
