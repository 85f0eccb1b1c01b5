// Baking a surface from a scene's colliders, as content describes them.
#include <gtest/gtest.h>

#include <string>

#include "NavSceneFixture.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"

namespace engine::navtest {
namespace {

// A 40 m floor; a marked 3 m crate as an obstacle; an unmarked box; a marked box on a Rigidbody; a
// trigger volume on the floor; an agent that comes before the surface in the scene.
constexpr const char* kYard = R"({"name": "Yard", "objects": [
  {"id": "agent", "name": "Walker", "position": [-15, 0, -15],
   "components": [{"type": "NavMeshAgent", "speed": 5, "stoppingDistance": 0.5}]},
  {"id": "level", "name": "Level", "components": [{"type": "NavMeshSourceMarker"}], "children": [
    {"id": "floor", "name": "Floor", "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
    {"id": "crate", "name": "Crate", "position": [8, 1.5, -8],
     "components": [{"type": "BoxCollider", "size": [3, 3, 3]},
                    {"type": "NavMeshSourceMarker", "obstacle": true}]},
    {"id": "ball", "name": "Ball", "position": [-8, 1, -8],
     "components": [{"type": "BoxCollider", "size": [2, 2, 2]}, {"type": "Rigidbody", "isKinematic": true}]},
    {"id": "zone", "name": "Zone", "position": [0, 3, 8],
     "components": [{"type": "BoxCollider", "size": [4, 0.2, 4], "isTrigger": true}]}
  ]},
  {"id": "shed", "name": "Shed", "position": [-8, 1, 8], "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]},
  {"id": "nav", "name": "Navigation", "components": [
    {"type": "NavMeshSurface", "voxelSize": 0.25, "tileSize": 48}]}
]})";

// Loads the Yard scene the way a running scene would be loaded, so the tests see the mesh that its
// surface component built from content, not one assembled by hand.
class NavColliderBakeTest : public NavSceneTest {
  protected:
    void SetUp() override {
        NavSceneTest::SetUp();
        // Set before the scene loads: the surface has its mesh by the time the load is done, and
        // ReloadingTheSceneUsesTheCache needs the first build to be baked and the second to find
        // its result in this folder.
        NavMeshSurface::SetCacheFolder(ownFolder_);
        ContentErrors errors;
        ASSERT_TRUE(ContentDatabase::AddFile("scenes/Yard.scene.json", kYard, errors))
            << (errors.empty() ? "" : errors.front().message);
        auto op = SceneManager::LoadSceneAsync("Yard");
        ASSERT_TRUE(RunUntil([&] { return op->isDone(); }, 1.0f));
        ASSERT_FALSE(op->failed());
        surface_ = FindFirstObjectByType<NavMeshSurface>();
        // A failed ASSERT in SetUp keeps the test body from running, so the tests use surface_
        // without checking it.
        ASSERT_TRUE(surface_ && surface_->mesh());
    }
    // The small default radius keeps heights apart: a query at y = 3 cannot be answered by the
    // floor at y = 0.
    static bool OnMesh(Vector3 p, float radius = 0.3f) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(p, hit, radius, NavMesh::AllAreas);
    }
    NavMeshSurface* surface_ = nullptr;
};

TEST_F(NavColliderBakeTest, MarkedStaticCollidersAreWalkableAndObstaclesAreNot) {
    EXPECT_TRUE(OnMesh({0, 0, 0})) << "the floor";
    // The crate covers x 6.5 to 9.5 and z -9.5 to -6.5, so even a 1 m search from its centre ends
    // 0.5 m short of its sides and cannot find the open floor around it.
    EXPECT_FALSE(OnMesh({8, 0, -8}, 1.0f)) << "the floor inside the crate";
    EXPECT_FALSE(OnMesh({8, 3, -8}, 1.0f)) << "the crate's roof";
    // The box rests on this spot. Had it been baked, the floor under it would be blocked, as it is
    // under the shed in the last test.
    EXPECT_TRUE(OnMesh({-8, 0, -8})) << "a collider on a rigid body is not level geometry";
    EXPECT_TRUE(OnMesh({-8, 0, 8})) << "an unmarked collider is not baked";
    EXPECT_FALSE(OnMesh({0, 3, 8})) << "triggers are not baked";
    EXPECT_TRUE(OnMesh({0, 0, 8})) << "nor do they block";
}

TEST_F(NavColliderBakeTest, TheAgentFromTheSceneWalksRoundTheCrate) {
    auto* agent = GameObject::Find("Walker")->GetComponent<NavMeshAgent>();
    // The Walker is listed ahead of the surface, so this also shows that scene order does not keep
    // an agent off the mesh.
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({15, 0, -1}));
    bool touchedTheCrate = false;
    for (int frame = 0; frame < 15 * 60; ++frame) {
        Engine::Step();
        const Vector3 p = agent->transform()->position();
        // Latched over all frames: the agent's centre must not once enter the crate's footprint,
        // 1.5 m either way from (8, -8).
        touchedTheCrate = touchedTheCrate || (std::abs(p.x - 8) < 1.5f && std::abs(p.z + 8) < 1.5f);
    }
    EXPECT_FALSE(touchedTheCrate);
    // The scene gives the agent a stoppingDistance of 0.5, so it should rest 0.2 to 0.8 m from the
    // target, not on it.
    EXPECT_NEAR(FlatDistance(agent->transform()->position(), {15, 0, -1}), 0.5f, 0.3f);
}

TEST_F(NavColliderBakeTest, ReloadingTheSceneUsesTheCache) {
    EXPECT_EQ(surface_->lastBuildSource(), NavMeshCache::Source::Baked);
    auto op = SceneManager::LoadSceneAsync("Yard");
    ASSERT_TRUE(RunUntil([&] { return op->isDone(); }, 1.0f));
    // The reloaded scene has its own surface, so it is looked up again; surface_ still points at
    // the one from the first load.
    auto* reloaded = FindFirstObjectByType<NavMeshSurface>();
    ASSERT_TRUE(reloaded && reloaded->mesh());
    EXPECT_EQ(reloaded->lastBuildSource(), NavMeshCache::Source::Cache);
}

TEST_F(NavColliderBakeTest, WithoutTheMarkerRequirementEveryStaticColliderIsBaked) {
    // The flag takes effect through the explicit rebuild below; the mesh from SetUp was baked with
    // the marker required.
    surface_->requireSourceMarker = false;
    ASSERT_TRUE(surface_->BuildNavMesh());
    EXPECT_FALSE(OnMesh({-8, 0, 8})) << "the shed now blocks the floor under it";
    // The shed is 2 m high and centred at y = 1, which puts its roof at y = 2, out of reach of the
    // floor with the 0.3 m radius.
    EXPECT_TRUE(OnMesh({-8, 2, 8})) << "and its roof is walkable: it carries no obstacle flag";
}

}  // namespace
}  // namespace engine::navtest
