/*
 * Tests the surface component and the static NavMesh queries inside a running scene, with agents
 * standing on the baked mesh. A surface bakes when its object is activated, so the cache folder
 * and any obstacle components must be in place before MakeSurface is called. The tests then follow
 * the surface through cache hits, disabling and failed bakes, and check that agents join and leave
 * the mesh along with it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NavSceneFixture.h"
#include "NavTestGeometry.h"
#include "engine/core/Instantiate.h"
#include "engine/log/LogCapture.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshObstacleVolume.h"

namespace engine::navtest {
namespace {

using NavMeshSurfaceTest = NavSceneTest;

TEST_F(NavMeshSurfaceTest, SecondLoadOfTheSameGeometryComesFromTheCache) {
    // The shared folder may already hold the arena from another test; this one was emptied in
    // SetUp, so the first surface has to bake.
    NavMeshSurface::SetCacheFolder(ownFolder_);
    NavMeshSurface* first = MakeSurface(Arena());
    ASSERT_TRUE(first->mesh());
    EXPECT_EQ(first->lastBuildSource(), NavMeshCache::Source::Baked);
    EXPECT_FALSE(std::filesystem::is_empty(ownFolder_));
    // With the first surface gone, the agent below can stand only on the mesh read from the cache.
    DestroyImmediate(first->gameObject());

    NavMeshSurface* second = MakeSurface(Arena());
    ASSERT_TRUE(second->mesh());
    EXPECT_EQ(second->lastBuildSource(), NavMeshCache::Source::Cache);
    NavMeshAgent* agent = MakeAgent({0, 0, -10});
    ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
    // An upper limit of 1200 frames, enough for the long way round the wall; the agent has to be
    // at its goal when they are over.
    Run(20.0f);
    EXPECT_LT(FlatDistance(agent->transform()->position(), {0, 0, 10}), 0.2f) << "the cached mesh works";
    DestroyImmediate(second->gameObject());

    NavBuildInput moved = Arena();
    // One more box changes the geometry and with it the cache key, so the stored arena must not be
    // used.
    AddObstacle(moved, 10, 10, 2, 2, 1.0f);
    EXPECT_EQ(MakeSurface(moved)->lastBuildSource(), NavMeshCache::Source::Baked) << "new geometry, new bake";
}

TEST_F(NavMeshSurfaceTest, ObstacleVolumeComponentsAreBaked) {
    NavMeshSurface::SetCacheFolder(ownFolder_);
    // Created before the surface, because the bake picks up obstacle components when it runs. The
    // pillar adds no triangles, so the hole can come only from its volume.
    GameObject* pillar = GameObject::Create("Pillar");
    pillar->transform()->SetPosition({5, 1, 5});
    pillar->AddComponent<NavMeshObstacleVolume>()->size = {2, 2, 2};
    NavBuildInput input;
    input.sources.push_back(Floor(-10, -10, 10, 10));
    MakeSurface(input);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, 1.0f, NavMesh::AllAreas))
        << "floor inside the volume";
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.3f, NavMesh::AllAreas));
}

// The query tests have a struct of the same name; both live in unnamed namespaces, so they do not
// clash.
struct SampleCase {
    const char* name;
    Vector3 point;
    float maxDistance;
    int areaMask;
    bool found;
    float distance;  // when found
};

class NearestPoint : public NavSceneTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(NearestPoint, WithinTheRadiusOnTheMask) {
    MakeSurface(Arena());
    const SampleCase& c = GetParam();
    NavMeshHit hit;
    // The first two cases ask from 1 m above the floor. The mesh lies 0.1 m up, so the distance is
    // 0.9: a reach of 1.5 finds it, a reach of 0.8 misses.
    EXPECT_EQ(NavMesh::SamplePosition(c.point, hit, c.maxDistance, c.areaMask), c.found);
    EXPECT_EQ(hit.hit, c.found);
    if (c.found) {
        EXPECT_NEAR(hit.distance, c.distance, 0.3f);
        EXPECT_NEAR(Vector3::Distance(hit.position, c.point), hit.distance, 1e-3f);
        EXPECT_EQ(hit.area, NavArea::kWalkable);
    } else {
        // A miss hands back the query point instead of leaving an old or default position.
        EXPECT_EQ(hit.position, c.point);
    }
}

constexpr float kInf = std::numeric_limits<float>::infinity();
// Unlike the -1 in other cases, which sets all mask bits, this admits area 0 alone.
const int kWalkableOnly = NavArea::Mask(NavArea::kWalkable);

// The mesh lies a voxel (0.1 m) above the floor. The low box at (-8, 8) is 3 m wide: the walkable edge
// round it lies its half width plus the agent radius away; the island's far edge is at x = 29.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestPoint,
    ::testing::Values(SampleCase{"AboveTheFloor", {5, 1, 5}, 1.5f, kWalkableOnly, true, 0.9f},
                      SampleCase{"JustOutOfReach", {5, 1, 5}, 0.8f, -1, false, 0},
                      SampleCase{"InsideAnObstacle", {-8, 0, 8}, 1.5f, -1, false, 0},
                      SampleCase{"ObstacleWithWiderRadius", {-8, 0, 8}, 3.0f, -1, true, 2.0f},
                      SampleCase{"FarAwayUnlimited", {60, 0, 0}, kInf, -1, true, 30.5f},
                      SampleCase{"NoAreaInTheMask", {5, 0, 5}, 5.0f, 1 << 5, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshSurfaceTest, PathAndRaycastGoRoundTheWall) {
    MakeSurface(Arena());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -10}, {0, 0, 10}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // The wall ends at x = 15. Rounding it with the agent radius takes two legs of about 17.9 m
    // and 2 m past the end, nearly 38 m in all.
    EXPECT_GT(path.Length(), 30.0f) << "straight through the wall would be 20 m";

    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::Raycast({0, 0, -10}, {0, 0, 10}, hit, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.z, -1.0f, 0.3f) << "stopped at the wall (half a metre plus the agent radius)";
    // This ray stops at z = -5, short of the wall, so nothing is in its way.
    EXPECT_FALSE(NavMesh::Raycast({-15, 0, -10}, {-15, 0, -5}, hit, NavMesh::AllAreas));

    // Either outcome is accepted, a refused call or a partial path; only a complete path to the
    // island fails.
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -10}, {27, 0, 0}, NavMesh::AllAreas, path) &&
                 path.status == NavMeshPathStatus::Complete)
        << "the island cannot be reached";
}

TEST_F(NavMeshSurfaceTest, AnAgentMadeBeforeTheSurfaceJoinsItWhenItIsBaked) {
    NavMeshAgent* agent = MakeAgent({-15, 0, -10});
    EXPECT_FALSE(agent->isOnNavMesh());
    MakeSurface(Arena());
    // No frame has run since the bake: a waiting agent must be placed during activation, not on
    // its next update.
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({-15, 0, -5}));
}

TEST_F(NavMeshSurfaceTest, DisablingTheSurfaceTakesItsAgentsOffUntilItIsBack) {
    NavMeshSurface* surface = MakeSurface(Arena());
    NavMeshAgent* agent = MakeAgent({-15, 0, -10});
    ASSERT_TRUE(agent->isOnNavMesh());
    surface->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    NavMeshHit hit;
    // With the only surface disabled, the static queries have no mesh to answer from and must
    // report a miss.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -10}, hit, 1.0f, NavMesh::AllAreas));
    // Twelve frames with the agent off the mesh, so that it is also updated in that state before
    // the surface returns.
    Run(0.2f);
    surface->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({-15, 0, -5}));
}

TEST_F(NavMeshSurfaceTest, NothingToBakeIsAnErrorNamingTheSurface) {
    // Must exist before MakeSurface, since the error is logged during the activation inside it.
    LogCapture logs;
    NavMeshSurface* surface = MakeSurface({});
    EXPECT_FALSE(surface->mesh());
    EXPECT_TRUE(logs.Has(LogLevel::Error, "Navigation (NavMeshSurface)")) << "the error names the object";
    NavMeshAgent* agent = MakeAgent({0, 0, 0});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({1, 0, 1}));
    // Stepping an agent that never had a mesh must do no harm.
    Run(0.1f);
}

TEST(NavMeshAreas, NamesMapToAreaIndices) {
    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::GetAreaFromName("Not Walkable"), 1);
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
    // The lookup is case-sensitive, and an unknown name gives -1, which is no valid area index.
    EXPECT_EQ(NavMesh::GetAreaFromName("walkable"), -1);
    EXPECT_EQ(NavMesh::GetAreaFromName(""), -1);
}

}  // namespace
}  // namespace engine::navtest
