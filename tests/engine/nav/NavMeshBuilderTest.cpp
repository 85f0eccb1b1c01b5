/*
 * Bakes small floors, boxes and ramps built in code and asks the finished mesh where an agent
 * could stand. Walkability tests pass their input through Bake, which chains the builder and the
 * mesh instance, and then probe chosen points by sampling or by a path. The rejection tests call
 * the builder directly, since there they expect no data and compare the error text instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "NavTestGeometry.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshInstance.h"

namespace engine {
namespace {

using navtest::AddObstacle;
using navtest::Floor;
using navtest::TestSettings;

// Failures are recorded with EXPECT, as ASSERT needs a function returning void. The test therefore
// goes on after a failed bake and gets null, so callers must assert on the mesh before using it.
std::shared_ptr<NavMeshInstance> Bake(const NavBuildInput& input,
                                      NavBuildSettings settings = TestSettings()) {
    std::string error;
    auto data = NavMeshBuilder::Build(input, settings, &error);
    EXPECT_TRUE(data) << error;
    if (!data) return nullptr;
    auto mesh = NavMeshInstance::Create(*data, &error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

// A closed box on a floor: its roof, and for a box taller than the agent the floor it encloses, are
// islands Recast would make walkable. The obstacle volume must remove both.
struct RoofCase {
    const char* name;
    float height;
    bool asObstacle;
    bool roofWalkable;
    // Expected only for the plain 3 m box: under a 1 m roof the agent has no headroom, so that
    // floor is lost even without a volume.
    bool insideWalkable;
};

class ObstacleRoof : public ::testing::TestWithParam<RoofCase> {};

TEST_P(ObstacleRoof, OnlyPlainBoxesKeepWalkableIslands) {
    const RoofCase& c = GetParam();
    NavBuildInput input;
    input.sources.push_back(Floor(-10, -10, 10, 10));
    // The box covers -2 to 2 on both axes and stands on the floor. With asObstacle set, a volume
    // of the same extents is added beside its triangles.
    AddObstacle(input, 0, 0, 4, 4, c.height, c.asObstacle);
    auto mesh = Bake(input);
    ASSERT_TRUE(mesh);

    NavMeshHit hit;
    // The reach of 1 m lets only the roof answer: under the 3 m box the floor is 3.1 m below, and
    // the floor outside is more than 2 m away sideways.
    EXPECT_EQ(mesh->SamplePosition({0, c.height + 0.1f, 0}, 1.0f, NavArea::kAllAreas, hit), c.roofWalkable);
    EXPECT_EQ(mesh->SamplePosition({0, 0.2f, 0}, 0.5f, NavArea::kAllAreas, hit), c.insideWalkable);
    // The floor around stays walkable and keeps the agent radius off the walls.
    ASSERT_TRUE(mesh->SamplePosition({3.5f, 0.2f, 0}, 0.5f, NavArea::kAllAreas, hit));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);
    // 2.2 + 0.15 = 2.35, short of the mesh edge at about 2.5 (wall face at 2 plus the agent
    // radius).
    EXPECT_FALSE(mesh->SamplePosition({2.2f, 0.0f, 0}, 0.15f, NavArea::kAllAreas, hit));
}

INSTANTIATE_TEST_SUITE_P(Boxes, ObstacleRoof,
                         ::testing::Values(RoofCase{"LowBoxPlain", 1.0f, false, true, false},
                                           RoofCase{"TallBoxPlain", 3.0f, false, true, true},
                                           RoofCase{"LowBoxObstacle", 1.0f, true, false, false},
                                           RoofCase{"TallBoxObstacle", 3.0f, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NavMeshBuilder, RotatedBoxVolumeCoversItsFootprint) {
    NavBuildInput input;
    input.sources.push_back(Floor(-10, -10, 10, 10));
    // FromBox takes a centre and half extents, so this is a 6 x 2 x 1 m box. No triangles are
    // added for it: the hole in the floor can come only from the volume.
    NavVolume volume = NavVolume::FromBox({0, 1, 0}, {3, 1, 0.5f}, Quaternion::Euler(0, 45, 0));
    input.volumes.push_back(volume);
    auto mesh = Bake(input);
    ASSERT_TRUE(mesh);
    NavMeshHit hit;
    // Turned 45 degrees, the long side runs along (1, 0, -1): the floor is gone there and remains across it.
    EXPECT_FALSE(mesh->SamplePosition({1.5f, 0, -1.5f}, 0.3f, NavArea::kAllAreas, hit));
    EXPECT_FALSE(mesh->SamplePosition({-1.5f, 0, 1.5f}, 0.3f, NavArea::kAllAreas, hit));
    // All three points lie about 2.1 m from the centre, within the half length of 3 but well
    // beyond the half width of 0.5. A rotation that was ignored or turned the other way would fail
    // the checks.
    EXPECT_TRUE(mesh->SamplePosition({1.5f, 0, 1.5f}, 0.3f, NavArea::kAllAreas, hit));
}

TEST(NavMeshBuilder, TooSteepAndTooLowAreNotWalkable) {
    NavBuildInput input;
    input.sources.push_back(Floor(-10, -10, 10, 10));
    // A 60-degree ramp and a slab with 1 m of headroom under it.
    NavMeshSource ramp;
    // tan(60 degrees) * 4 is about 6.93 m of rise over a 4 m run.
    const float rise = std::tan(60.0f / 180.0f * 3.14159265f) * 4.0f;
    ramp.vertices = {{20, 0, -2}, {20, 0, 2}, {24, rise, 2}, {24, rise, -2}};
    // Wound so that the normal points up, its cross product being (-4 * rise, 16, 0). The slope
    // alone must then rule the ramp out, not the side it faces.
    ramp.indices = {0, 1, 2, 0, 2, 3};
    input.sources.push_back(ramp);
    input.sources.push_back(Floor(-4, -4, 4, 4, 1.0f));
    auto mesh = Bake(input);
    ASSERT_TRUE(mesh);
    NavMeshHit hit;
    EXPECT_FALSE(mesh->SamplePosition({22, rise / 2, 0}, 0.5f, NavArea::kAllAreas, hit));
    // The slab is 1 m up, beyond the 0.5 m reach, so a hit here could only be the floor beneath
    // it.
    EXPECT_FALSE(mesh->SamplePosition({0, 0.0f, 0}, 0.5f, NavArea::kAllAreas, hit));
    EXPECT_TRUE(mesh->SamplePosition({0, 1.0f, 0}, 0.2f, NavArea::kAllAreas, hit));
}

TEST(NavMeshBuilder, LevelsSpanningManyTilesConnect) {
    NavBuildInput input;
    // A tile is 48 cells of 0.25 m, or 12 m, so this floor spans about five tiles each way. The
    // path is complete only if neighbouring tiles are linked.
    input.sources.push_back(Floor(-30, -30, 30, 30));
    auto mesh = Bake(input);
    ASSERT_TRUE(mesh);
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-28, 0, -28}, {28, 0, 28}, NavArea::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // On an open floor the route should be the straight diagonal, about 79.2 m; the tolerance
    // leaves little room for detours at tile borders.
    EXPECT_NEAR(path.Length(), std::sqrt(2.0f) * 56.0f, 0.5f);
}

struct BadInput {
    const char* name;
    // Breaks one thing in an otherwise valid input. A plain function pointer is enough because the
    // lambdas capture nothing.
    void (*spoil)(NavBuildInput&, NavBuildSettings&);
    const char* message;
};

class NavMeshBuilderRejects : public ::testing::TestWithParam<BadInput> {};

TEST_P(NavMeshBuilderRejects, NamesTheProblem) {
    NavBuildInput input;
    input.sources.push_back(Floor(-5, -5, 5, 5));
    // A second source makes the index in the message meaningful: a case that spoils source 1 would
    // catch a builder that names source 0.
    input.sources.push_back(Floor(6, -5, 10, 5));
    NavBuildSettings settings = TestSettings();
    GetParam().spoil(input, settings);
    std::string error;
    EXPECT_FALSE(NavMeshBuilder::Build(input, settings, &error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Each Floor has 4 vertices and 6 indices. Index 4 therefore belongs to triangle 1 (4 / 3), and
// removing one index leaves 5, which is no multiple of three.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshBuilderRejects,
    ::testing::Values(
        BadInput{"IndexOutOfRange", [](NavBuildInput& i, NavBuildSettings&) { i.sources[1].indices[4] = 9; },
                 "source 1: triangle 1 uses vertex 9 of 4"},
        BadInput{"PartialTriangle",
                 [](NavBuildInput& i, NavBuildSettings&) { i.sources[0].indices.pop_back(); },
                 "source 0: 5 indices"},
        BadInput{"NotFinite", [](NavBuildInput& i, NavBuildSettings&) { i.sources[0].vertices[2].y = NAN; },
                 "source 0: vertex 2 is not finite"},
        BadInput{"BadArea", [](NavBuildInput& i, NavBuildSettings&) { i.sources[1].area = 40; },
                 "source 1: area 40"},
        BadInput{"FlatVolume",
                 [](NavBuildInput& i, NavBuildSettings&) {
                     // Two points enclose no area, so they cannot serve as a footprint.
                     i.volumes.push_back({{{0, 0, 0}, {1, 0, 0}}, 0, 1});
                 },
                 "volume 0: footprint"},
        BadInput{"NegativeRadius", [](NavBuildInput&, NavBuildSettings& s) { s.agentRadius = -1; },
                 "bad settings"},
        BadInput{"NothingWalkable",
                 [](NavBuildInput& i, NavBuildSettings&) {
                     // The triangles stay valid and present, so this is refused for its result,
                     // unlike the Empty case, which has no triangles at all.
                     for (auto& source : i.sources)
                         source.area = NavArea::kNotWalkable;
                 },
                 "nothing walkable"},
        BadInput{"Empty", [](NavBuildInput& i, NavBuildSettings&) { i.sources.clear(); }, "no triangles"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
