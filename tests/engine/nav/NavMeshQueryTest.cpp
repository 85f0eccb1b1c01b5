/*
 * Runs path, sampling and raycast queries against one mesh with two fields, two crossings of
 * different areas, a wall and an island. The mesh is baked once per test suite and shared through
 * a static pointer, so whatever a test changes on it must be undone before the next. Expected
 * positions come from the floor edges moved inward by the agent radius, with tolerances for the
 * voxel grid.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NavTestGeometry.h"
#include "engine/log/LogCapture.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshInstance.h"

namespace engine {
namespace {

using navtest::AddObstacle;
using navtest::Floor;

// Indices 0 to 2 are Walkable, Not Walkable and Jump, so this one is free for the tests.
constexpr int kMud = 3;
constexpr float kInf = std::numeric_limits<float>::infinity();

// Two fields (z < -1 and z > 1) joined by a mud crossing in the middle and a grass crossing at the east
// edge; a wall stands across the south field; an island lies east of the fields.
class NavMeshQueries : public ::testing::Test {
  protected:
    // The derived parameterized fixtures form suites of their own, so this runs again for each of
    // them and TearDownTestSuite drops the mesh in between.
    static void SetUpTestSuite() {
        NavBuildInput input;
        input.sources.push_back(Floor(-10, -12, 10, -1));
        input.sources.push_back(Floor(-10, 1, 10, 12));
        input.sources.push_back(Floor(-1, -1, 1, 1, 0.0f, kMud));
        input.sources.push_back(Floor(8, -1, 10, 1));
        input.sources.push_back(Floor(14, -4, 18, 4));
        // The wall covers x from -6 to 6 and z from -6.5 to -5.5, which leaves 4 m of field open
        // at either end.
        AddObstacle(input, 0, -6, 12, 1, 2);
        std::string error;
        auto data = NavMeshBuilder::Build(input, navtest::TestSettings(), &error);
        ASSERT_TRUE(data) << error;
        mesh_ = NavMeshInstance::Create(*data, &error);
        ASSERT_TRUE(mesh_) << error;
    }
    static void TearDownTestSuite() { mesh_.reset(); }
    // The mesh outlives the test, and a mud cost left behind would change the routes of later
    // ones.
    void TearDown() override { mesh_->SetAreaCost(kMud, 1.0f); }

    static std::shared_ptr<NavMeshInstance> mesh_;
};

std::shared_ptr<NavMeshInstance> NavMeshQueries::mesh_;

TEST_F(NavMeshQueries, PathGoesAroundTheWall) {
    NavMeshPath path;
    ASSERT_TRUE(mesh_->CalculatePath({0, 0, -10}, {0, 0, -2}, NavArea::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // Start, at least one turn and end: two corners would mean a straight line through the wall.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().z, -10.0f, 0.1f);
    EXPECT_NEAR(path.corners.back().z, -2.0f, 0.1f);
    // Round an end of the wall (x = +-6) plus the agent radius: at least 2 * sqrt(6.5^2 + 3.5^2) long.
    EXPECT_GT(path.Length(), 14.5f);
    for (Vector3 c : path.corners) {
        const bool insideWall = std::abs(c.x) < 6.0f && std::abs(c.z + 6.0f) < 0.5f;
        EXPECT_FALSE(insideWall) << c.x << ", " << c.z;
    }
}

struct CrossingCase {
    const char* name;
    int areaMask;
    float mudCost;
    // Tells the two routes apart by length: straight over the mud, or round by the grass strip at
    // x = 8 to 10.
    bool viaMud;
};

class Crossing : public NavMeshQueries, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(Crossing, AreaMaskAndCostChooseTheRoute) {
    const CrossingCase& c = GetParam();
    mesh_->SetAreaCost(kMud, c.mudCost);
    NavMeshPath path;
    ASSERT_TRUE(mesh_->CalculatePath({0, 0, -3}, {0, 0, 3}, c.areaMask, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    if (c.viaMud) {
        // Straight from z = -3 to z = 3.
        EXPECT_NEAR(path.Length(), 6.0f, 0.1f);
    } else {
        // A lower bound for the detour, about 15.5 m: out to x = 7.5 at z = -1 and back from z =
        // 1, still short of the strip at x = 8.
        EXPECT_GT(path.Length(), 2 * std::sqrt(7.5f * 7.5f + 2.0f * 2.0f));
    }
}

// The straight route has 4 m of grass and 2 m of mud. At cost 2 that is about 4 + 2 * 2 = 8,
// cheaper than a detour of over 15.5 m; at cost 30 it is about 64, and the detour wins.
INSTANTIATE_TEST_SUITE_P(Routes, Crossing,
                         ::testing::Values(CrossingCase{"AllAreas", NavArea::kAllAreas, 1.0f, true},
                                           CrossingCase{"MudExcluded", ~NavArea::Mask(kMud), 1.0f, false},
                                           CrossingCase{"MudExpensive", NavArea::kAllAreas, 30.0f, false},
                                           CrossingCase{"MudCheapEnough", NavArea::kAllAreas, 2.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshQueries, PathToAnUnreachableAreaIsPartial) {
    NavMeshPath path;
    ASSERT_TRUE(mesh_->CalculatePath({-8, 0, -3}, {16, 0, 0}, NavArea::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    // A partial path ends at the reachable edge facing the island: x = 10 less the agent radius.
    EXPECT_NEAR(path.corners.back().x, 9.5f, 0.3f);
    // This target is 22 m east of the island, with no mesh near it. The path object still holds
    // the partial result, so the call must clear the corners as well as set the status.
    EXPECT_FALSE(mesh_->CalculatePath({-8, 0, -3}, {40, 0, 3}, NavArea::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
}

struct SampleCase {
    const char* name;
    Vector3 point;
    float maxDistance;
    int areaMask;
    bool found;
    Vector3 expected;  // when found
    int area;
};

class SamplePosition : public NavMeshQueries, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SamplePosition, FindsTheNearestPointWithinTheRadiusOnly) {
    const SampleCase& c = GetParam();
    NavMeshHit hit;
    // The found flag is compared first, because the other fields are checked only for a hit.
    ASSERT_EQ(mesh_->SamplePosition(c.point, c.maxDistance, c.areaMask, hit), c.found);
    EXPECT_EQ(hit.hit, c.found);
    if (!c.found) return;
    EXPECT_NEAR(hit.position.x, c.expected.x, 0.3f);
    EXPECT_NEAR(hit.position.y, c.expected.y, 0.15f);
    EXPECT_NEAR(hit.position.z, c.expected.z, 0.3f);
    // The distance is measured in three dimensions from the query point, height included, and not
    // along the floor.
    EXPECT_NEAR(hit.distance, Vector3::Distance(c.point, hit.position), 1e-3f);
    EXPECT_LE(hit.distance, c.maxDistance);
    EXPECT_EQ(hit.area, c.area);
}

// From x = 12 the mesh edge at 9.5 is 2.5 m away: a reach of 3 finds it, a reach of 2 does not.
// Unlimited ends at the island's nearest corner, (18, 4) less the radius on both axes. OnTheWall
// sits just above the 2 m wall, whose roof the obstacle volume removed, with the floor out of
// reach. NotANumber must fail even with an infinite radius.
INSTANTIATE_TEST_SUITE_P(
    Points, SamplePosition,
    ::testing::Values(
        SampleCase{"Above", {5, 0.6f, 5}, 1.0f, NavArea::kAllAreas, true, {5, 0, 5}, 0},
        SampleCase{"AboveOutOfReach", {5, 0.9f, 5}, 0.5f, NavArea::kAllAreas, false, {}, 0},
        // The mesh edge is the agent radius inside the floor's edge at x = 10.
        SampleCase{"BesideTheEdge", {12, 0, 5}, 3.0f, NavArea::kAllAreas, true, {9.5f, 0, 5}, 0},
        SampleCase{"BesideTheEdgeTooFar", {12, 0, 5}, 2.0f, NavArea::kAllAreas, false, {}, 0},
        SampleCase{"Unlimited", {100, 50, 5}, kInf, NavArea::kAllAreas, true, {17.5f, 0, 3.5f}, 0},
        SampleCase{"MudOnly", {0, 0, 5}, kInf, NavArea::Mask(kMud), true, {0, 0, 1.0f}, kMud},
        SampleCase{"MaskedOut", {0, 0, 0}, 0.5f, ~NavArea::Mask(kMud), false, {}, 0},
        SampleCase{"OnTheWall", {0, 2.1f, -6}, 0.9f, NavArea::kAllAreas, false, {}, 0},
        SampleCase{"NotANumber", {NAN, 0, 0}, kInf, NavArea::kAllAreas, false, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshQueries, RaycastStopsAtTheWallAndPassesInTheOpen) {
    NavMeshHit hit;
    // Raycast returns true when something blocks the ray, not when the way is open.
    EXPECT_TRUE(mesh_->Raycast({0, 0, -10}, {0, 0, -2}, NavArea::kAllAreas, hit));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.z, -7.0f, 0.3f);  // wall face at -6.5 less the agent radius
    EXPECT_NEAR(hit.distance, 3.0f, 0.3f);
    // The normal points from the wall back towards the start of the ray.
    EXPECT_NEAR(hit.normal.z, -1.0f, 0.05f);

    // x = -8 passes the wall's end at -6 with more than the agent radius to spare, so the ray
    // reaches its target and the hit holds the end point.
    EXPECT_FALSE(mesh_->Raycast({-8, 0, -10}, {-8, 0, -2}, NavArea::kAllAreas, hit));
    EXPECT_FALSE(hit.hit);
    EXPECT_NEAR(hit.position.z, -2.0f, 0.05f);
    // Excluded areas block like walls; a start off the mesh is blocked at once.
    EXPECT_TRUE(mesh_->Raycast({0, 0, -3}, {0, 0, 3}, ~NavArea::Mask(kMud), hit));
    EXPECT_NEAR(hit.position.z, -1.0f, 0.3f);
    EXPECT_TRUE(mesh_->Raycast({40, 0, 0}, {0, 0, 0}, NavArea::kAllAreas, hit));
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(NavMeshQueries, BadAreaCostIsRefusedWithAWarning) {
    LogCapture log;
    const int version = mesh_->areaCostVersion();
    mesh_->SetAreaCost(kMud, 0.5f);
    // kCount is one past the last valid index; the call above uses a valid area with a cost below
    // 1.
    mesh_->SetAreaCost(NavArea::kCount, 3.0f);
    EXPECT_EQ(mesh_->GetAreaCost(kMud), 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "SetAreaCost"), 2);
    // A refused call must not look like a change of cost to code that compares versions.
    EXPECT_EQ(mesh_->areaCostVersion(), version);
}

}  // namespace
}  // namespace engine
