/*
 * Drives NavCrowd directly, with no scene or components: a test bakes a mesh from floors and box
 * obstacles, adds agents by handle, gives them destinations and advances the crowd in fixed steps
 * before reading positions and path state back. Fixture tests share one baked arena per suite, but
 * each gets a fresh crowd, so agents do not carry over. Path requests are answered during updates,
 * so a destination that needs a new path stays pending until the crowd has been stepped. The queue
 * test bakes a harder mesh of its own and loads it with a hundred agents.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "NavTestGeometry.h"
#include "engine/log/LogCapture.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshBuilder.h"

namespace engine {
namespace {

using navtest::AddObstacle;
using navtest::Floor;

// Seconds per crowd update, so 50 updates make one simulated second.
constexpr float kStep = 0.02f;

// A 40 m square with a wall across the middle (gaps at both ends) and two boxes, and an island east of it.
std::shared_ptr<NavMeshInstance> BakeArena() {
    NavBuildInput input;
    // The square reaches x = 20 and the island starts at x = 24. The 4 m between them has no
    // floor, which is what makes the island unreachable.
    input.sources.push_back(Floor(-20, -20, 20, 20));
    input.sources.push_back(Floor(24, -5, 30, 5));
    // The wall is 30 m long and centred, so it covers x -15 to 15 and leaves a 5 m gap at each
    // end. Tests that check for crossings rely on the 15.
    AddObstacle(input, 0, 0, 30, 1, 2.5f);
    AddObstacle(input, -8, 8, 3, 3, 1.0f);
    AddObstacle(input, 8, -8, 3, 3, 3.0f);
    std::string error;
    auto data = NavMeshBuilder::Build(input, navtest::TestSettings(), &error);
    EXPECT_TRUE(data) << error;
    // Null when either the build or the instance fails; the fixture's SetUp then stops each test
    // at its first assertion.
    return data ? NavMeshInstance::Create(*data, &error) : nullptr;
}

class NavCrowdTest : public ::testing::Test {
  protected:
    // Baked once per suite because the tests only read the mesh. StoppingDistance inherits this
    // pair, so its suite bakes again into the same static member.
    static void SetUpTestSuite() { mesh_ = BakeArena(); }
    static void TearDownTestSuite() { mesh_.reset(); }
    void SetUp() override {
        ASSERT_TRUE(mesh_);
        NavCrowd::Settings settings;
        // StaleHandlesAndAFullCrowdAreHarmless fills the crowd to exactly this number; change both
        // together.
        settings.maxAgents = 128;
        std::string error;
        crowd_ = NavCrowd::Create(mesh_, settings, &error);
        ASSERT_TRUE(crowd_) << error;
    }
    // Whole steps only: Run(0.5f) makes 25 updates, and a remainder shorter than a step is
    // dropped.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kStep); i < n; ++i)
            crowd_->Update(kStep);
    }
    // Runs until the agent has stopped near its path's end (or the time is up).
    void RunUntilSettled(NavAgentHandle agent, float maxSeconds) {
        // Running out of time is not reported here, so callers must check the position or velocity
        // themselves.
        for (float t = 0; t < maxSeconds; t += kStep) {
            crowd_->Update(kStep);
            // An agent also stands still before it has set off and while it waits for a path. The
            // first half second and the pending check keep those from passing for arrival.
            if (t > 0.5f && crowd_->GetVelocity(agent).magnitude() < 0.01f && !crowd_->IsPathPending(agent))
                return;
        }
    }
    // Ignores height, since the baked surface may lie slightly above or below the floor it came
    // from.
    static float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

    static std::shared_ptr<NavMeshInstance> mesh_;
    std::unique_ptr<NavCrowd> crowd_;
};

std::shared_ptr<NavMeshInstance> NavCrowdTest::mesh_;

TEST_F(NavCrowdTest, WalksAroundTheWallToItsDestination) {
    const auto agent = crowd_->AddAgent({0, 0, -10}, {});
    ASSERT_TRUE(crowd_->IsOnNavMesh(agent));
    ASSERT_TRUE(crowd_->SetDestination(agent, {0, 0, 10}));
    // No update has run since the request, so the path cannot have been delivered yet.
    EXPECT_TRUE(crowd_->IsPathPending(agent));
    bool crossedInTheGap = true;
    float previousZ = -10;
    for (float t = 0; t < 30; t += kStep) {
        crowd_->Update(kStep);
        const Vector3 p = crowd_->GetPosition(agent);
        // A change of sign in z between two updates means the agent passed the wall's line. At x =
        // 16 that is the gap; at x = 3 it would be through the wall.
        if ((previousZ < 0) != (p.z < 0) && std::abs(p.x) < 15.0f) crossedInTheGap = false;
        previousZ = p.z;
    }
    EXPECT_TRUE(crossedInTheGap);
    EXPECT_LT(FlatDistance(crowd_->GetPosition(agent), {0, 0, 10}), 0.2f);
    EXPECT_EQ(crowd_->GetPathStatus(agent), NavMeshPathStatus::Complete);
    EXPECT_TRUE(crowd_->HasPath(agent));
    EXPECT_FALSE(crowd_->IsPathPending(agent));
    EXPECT_LT(crowd_->GetRemainingDistance(agent), 0.2f);
}

struct StopCase {
    const char* name;
    float stoppingDistance;
    bool autoBraking;
};

class StoppingDistance : public NavCrowdTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppingDistance, AgentComesToRestWithinIt) {
    const StopCase& c = GetParam();
    NavAgentParams params;
    params.stoppingDistance = c.stoppingDistance;
    params.autoBraking = c.autoBraking;
    // Start and goal lie on the same side of the wall, 20 m apart with nothing between them, so
    // only braking decides where the agent rests.
    const auto agent = crowd_->AddAgent({-15, 0, -10}, params);
    const Vector3 goal{5, 0, -10};
    ASSERT_TRUE(crowd_->SetDestination(agent, goal));
    RunUntilSettled(agent, 20);
    const float distance = FlatDistance(crowd_->GetPosition(agent), goal);
    EXPECT_LT(crowd_->GetVelocity(agent).magnitude(), 0.01f);
    // Holds for each case, with 0.1 m of slack: at most 0.1 m from the goal for Zero and 3.1 m for
    // both Three cases.
    EXPECT_LE(distance, c.stoppingDistance + 0.1f);
    // Braking ahead of time stops close to the stopping distance rather than short of the goal by chance.
    if (c.autoBraking && c.stoppingDistance > 0) {
        // For Three this leaves a band of 2.7 to 3.1 m. ThreeNoBraking has no lower bound, as it
        // may roll on past the ring before it stops.
        EXPECT_GE(distance, c.stoppingDistance - 0.3f);
    }
    // Arriving does not drop the path; it stays, with what is left of it as the remaining
    // distance.
    EXPECT_TRUE(crowd_->HasPath(agent));
    EXPECT_LE(crowd_->GetRemainingDistance(agent), c.stoppingDistance + 0.1f);
}

// The last argument turns each case's name into the suffix of its test, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Distances, StoppingDistance,
                         ::testing::Values(StopCase{"Zero", 0.0f, true}, StopCase{"One", 1.0f, true},
                                           StopCase{"Three", 3.0f, true},
                                           StopCase{"ThreeNoBraking", 3.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavCrowdTest, StoppedAgentKeepsItsPathAndResumes) {
    const auto agent = crowd_->AddAgent({-15, 0, -10}, {});
    ASSERT_TRUE(crowd_->SetDestination(agent, {15, 0, -15}));
    Run(1.0f);
    crowd_->SetStopped(agent, true);
    // Gives the agent a second to slow down, so that the position taken next is one of rest.
    Run(1.0f);
    const Vector3 stoppedAt = crowd_->GetPosition(agent);
    Run(1.0f);
    EXPECT_LT(Vector3::Distance(crowd_->GetPosition(agent), stoppedAt), 0.01f);
    EXPECT_TRUE(crowd_->IsStopped(agent));
    EXPECT_TRUE(crowd_->HasPath(agent));
    EXPECT_EQ(crowd_->GetDestination(agent).x, 15.0f);

    // Clearing the flag is enough to go on: no new SetDestination is made.
    crowd_->SetStopped(agent, false);
    Run(15.0f);
    EXPECT_LT(FlatDistance(crowd_->GetPosition(agent), {15, 0, -15}), 0.2f);
}

TEST_F(NavCrowdTest, WarpMovesADisabledAgentThatThenWalksFromThere) {
    const auto agent = crowd_->AddAgent({-15, 0, -10}, {});
    ASSERT_TRUE(crowd_->SetDestination(agent, {15, 0, -10}));
    Run(0.5f);
    // Disabling drops the path and makes SetDestination fail, but the handle stays valid and Warp
    // still works, as the next lines check.
    ASSERT_TRUE(crowd_->SetEnabled(agent, false));
    EXPECT_FALSE(crowd_->HasPath(agent));
    EXPECT_FALSE(crowd_->SetDestination(agent, {0, 0, -15}));

    // Given 0.5 m above the floor, the point is brought down to the mesh, hence the check for a
    // height near 0.
    ASSERT_TRUE(crowd_->Warp(agent, {10, 0.5f, 10}));
    EXPECT_FALSE(crowd_->IsEnabled(agent));
    EXPECT_NEAR(crowd_->GetPosition(agent).x, 10.0f, 0.01f);
    EXPECT_NEAR(crowd_->GetPosition(agent).y, 0.0f, 0.15f);
    EXPECT_EQ(crowd_->GetVelocity(agent).magnitude(), 0.0f);
    // Off the mesh: refused, nothing moves.
    EXPECT_FALSE(crowd_->Warp(agent, {60, 0, 60}));
    EXPECT_NEAR(crowd_->GetPosition(agent).x, 10.0f, 0.01f);

    ASSERT_TRUE(crowd_->SetEnabled(agent, true));
    EXPECT_TRUE(crowd_->IsOnNavMesh(agent));
    // Enabling must take up the warped position, not the one where the agent was disabled.
    EXPECT_NEAR(crowd_->GetPosition(agent).z, 10.0f, 0.01f);
    ASSERT_TRUE(crowd_->SetDestination(agent, {15, 0, 15}));
    Run(5.0f);
    EXPECT_LT(FlatDistance(crowd_->GetPosition(agent), {15, 0, 15}), 0.2f);
}

TEST_F(NavCrowdTest, WarpOfAMovingAgentClearsItsPath) {
    const auto agent = crowd_->AddAgent({-15, 0, -10}, {});
    ASSERT_TRUE(crowd_->SetDestination(agent, {15, 0, -10}));
    Run(1.0f);
    ASSERT_TRUE(crowd_->Warp(agent, {-15, 0, 15}));
    EXPECT_FALSE(crowd_->HasPath(agent));
    // A leftover path or velocity would carry the agent off during this second.
    Run(1.0f);
    EXPECT_LT(FlatDistance(crowd_->GetPosition(agent), {-15, 0, 15}), 0.01f);
}

TEST_F(NavCrowdTest, NoAgentGetsOntoARoof) {
    const auto agent = crowd_->AddAgent({-12, 0, 12}, {});
    // The roofs of the 1 m and the 3 m box.
    for (Vector3 roof : {Vector3{-8, 1.0f, 8}, Vector3{8, 3.0f, -8}}) {
        EXPECT_FALSE(crowd_->Warp(agent, roof)) << roof.x;
        EXPECT_FALSE(crowd_->SetDestination(agent, roof)) << roof.x;
        // Dropped onto the roof, an agent is placed on the floor beside the box.
        const auto dropped = crowd_->AddAgent(roof, {});
        ASSERT_TRUE(crowd_->IsOnNavMesh(dropped)) << roof.x;
        const Vector3 placed = crowd_->GetPosition(dropped);
        EXPECT_LT(placed.y, 0.2f) << roof.x;
        // Outside a square box means far enough along either axis, so the larger offset counts.
        // The half width is 1.5 m, and 1.9 asks for another 0.4 m of clearance from the side.
        EXPECT_GE(std::max(std::abs(placed.x - roof.x), std::abs(placed.z - roof.z)), 1.9f) << roof.x;
        crowd_->RemoveAgent(dropped);
    }
    // Sent at a point beside a box roof from the ground, the agent stays on the ground.
    ASSERT_TRUE(crowd_->SetDestination(agent, {-8, 0.5f, 9.9f}));
    RunUntilSettled(agent, 10);
    EXPECT_LT(crowd_->GetPosition(agent).y, 0.2f);
    EXPECT_LT(FlatDistance(crowd_->GetPosition(agent), {-8, 0, 10}), 0.3f);
}

TEST_F(NavCrowdTest, NearRetargetSlidesThePathFarRetargetRequestsANewOne) {
    const auto agent = crowd_->AddAgent({-15, 0, -10}, {});
    ASSERT_TRUE(crowd_->SetDestination(agent, {15, 0, -10}));
    Run(0.5f);
    // The first path must have arrived, otherwise the checks below could not tell a slid path from
    // one still waiting.
    ASSERT_FALSE(crowd_->IsPathPending(agent));

    // A shift of 0.5 m along open floor: the existing path is adjusted within the call, so nothing
    // becomes pending.
    ASSERT_TRUE(crowd_->SetDestination(agent, {15, 0, -10.5f}));
    EXPECT_FALSE(crowd_->IsPathPending(agent));
    EXPECT_NEAR(crowd_->GetDestination(agent).z, -10.5f, 0.01f);
    EXPECT_EQ(crowd_->GetPathStatus(agent), NavMeshPathStatus::Complete);

    // The new goal is 20.5 m away on the other side of the wall, which takes a new request. Until
    // it is answered the remaining distance is unknown and reads as infinity.
    ASSERT_TRUE(crowd_->SetDestination(agent, {15, 0, 10}));
    EXPECT_TRUE(crowd_->IsPathPending(agent));
    EXPECT_EQ(crowd_->GetRemainingDistance(agent), std::numeric_limits<float>::infinity());
    RunUntilSettled(agent, 40);
    EXPECT_LT(FlatDistance(crowd_->GetPosition(agent), {15, 0, 10}), 0.2f);
}

TEST_F(NavCrowdTest, UnreachableDestinationGivesAPartialPath) {
    const auto agent = crowd_->AddAgent({10, 0, 10}, {});
    // The island is on the mesh, so the destination is accepted; only the search finds that no
    // route leads there.
    ASSERT_TRUE(crowd_->SetDestination(agent, {27, 0, 0}));
    RunUntilSettled(agent, 20);
    EXPECT_TRUE(crowd_->HasPath(agent));
    EXPECT_EQ(crowd_->GetPathStatus(agent), NavMeshPathStatus::Partial);
    // The agent goes as far as it can: the square's edge is at x = 20 and the walkable area ends a
    // little inside it. The destination still reads as the point asked for.
    EXPECT_NEAR(crowd_->GetPosition(agent).x, 19.5f, 0.3f);
    EXPECT_EQ(crowd_->GetDestination(agent).x, 27.0f);
}

// Four walls across a 40 m square with their gaps at alternating ends: the way north is a long zigzag
// that a short search cannot find, so agents only get there on full paths from the path queue.
std::shared_ptr<NavMeshInstance> BakeSerpentine() {
    NavBuildInput input;
    input.sources.push_back(Floor(-20, -20, 20, 20));
    for (int i = 0; i < 4; ++i) {
        // For i = 0 the wall is centred at x = -3 and covers -20 to 14, leaving 6 m open in the
        // east; for i = 1 it covers -14 to 20 and the opening is in the west. The walls stand at z
        // = -12, -4, 4 and 12.
        const float gapSide = i % 2 == 0 ? 1.0f : -1.0f;
        AddObstacle(input, -3.0f * gapSide, -12.0f + 8.0f * static_cast<float>(i), 34, 1, 2);
    }
    std::string error;
    auto data = NavMeshBuilder::Build(input, navtest::TestSettings(), &error);
    EXPECT_TRUE(data) << error;
    return data ? NavMeshInstance::Create(*data, &error) : nullptr;
}

TEST(NavCrowdQueue, ManyAgentsRetargetingEveryFrameAllArrive) {
    auto mesh = BakeSerpentine();
    ASSERT_TRUE(mesh);
    auto crowd = NavCrowd::Create(mesh);
    ASSERT_TRUE(crowd);
    constexpr int kAgents = 100;
    std::vector<NavAgentHandle> agents;
    std::vector<Vector3> goals;
    for (int i = 0; i < kAgents; ++i) {
        // Four rows of 25, x from -18 to 18 and z from -19 to -14.5, all south of the first wall.
        // Goals are mirrored through the centre, north of the last wall: agent 0 goes from (-18,
        // -19) to (18, 19).
        const float x = -18.0f + static_cast<float>(i % 25) * 1.5f;
        const float z = -19.0f + static_cast<float>(i / 25) * 1.5f;
        agents.push_back(crowd->AddAgent({x, 0, z}, {}));
        goals.push_back({-x, 0, -z});
    }
    // Each goal wobbles a little every frame and, for the first minute, jumps by 3 m every two seconds.
    const int frames = static_cast<int>(150.0f / kStep);
    for (int f = 0; f < frames; ++f) {
        const float t = static_cast<float>(f) * kStep;
        // A spell is 100 frames, or 2 s. Odd spells within the first minute pull the targets 3 m
        // south, which takes the row with goals at z = 14.5 to about 11.5, right at the last wall.
        const float jump = (f / 100) % 2 == 0 || t > 60.0f ? 0.0f : 3.0f;
        for (int i = 0; i < kAgents; ++i) {
            const float phase = static_cast<float>(i);
            // The wobble is a circle of radius 0.3 m, moving about 0.02 m per frame, and the phase
            // sets the agents apart. Goals themselves stay fixed, so arrival can be measured
            // against them.
            const Vector3 target =
                goals[static_cast<size_t>(i)] +
                Vector3{0.3f * std::sin(t * 3 + phase), 0, 0.3f * std::cos(t * 3 + phase) - jump};
            ASSERT_TRUE(crowd->SetDestination(agents[static_cast<size_t>(i)], target)) << i;
        }
        crowd->Update(kStep);
    }
    int arrived = 0;
    for (int i = 0; i < kAgents; ++i) {
        const Vector3 p = crowd->GetPosition(agents[static_cast<size_t>(i)]);
        const float d =
            std::hypot(p.x - goals[static_cast<size_t>(i)].x, p.z - goals[static_cast<size_t>(i)].z);
        // Leaves room for the 0.3 m wobble and for neighbours crowding one another, as goals are
        // 1.5 m apart.
        if (d < 1.5f) {
            ++arrived;
        } else {
            // Does not end the test, so a failed run lists each agent that was left behind.
            ADD_FAILURE() << "agent " << i << " is " << d << " m from its goal";
        }
    }
    EXPECT_EQ(arrived, kAgents);
}

TEST_F(NavCrowdTest, StaleHandlesAndAFullCrowdAreHarmless) {
    const auto agent = crowd_->AddAgent({0, 0, -10}, {});
    crowd_->RemoveAgent(agent);
    EXPECT_FALSE(crowd_->IsValid(agent));
    EXPECT_FALSE(crowd_->SetDestination(agent, {0, 0, 10}));
    EXPECT_FALSE(crowd_->Warp(agent, {0, 0, 10}));
    EXPECT_EQ(crowd_->GetVelocity(agent).magnitude(), 0.0f);
    // Removing twice must not touch the slot's next user or the count, which is checked to be 1
    // after the slot is reused.
    crowd_->RemoveAgent(agent);
    const auto reused = crowd_->AddAgent({0, 0, -10}, {});
    // The slot is reused but the handles differ, which is how an old handle is told from the new
    // agent in the same place.
    EXPECT_EQ(reused.index, agent.index);
    EXPECT_NE(reused, agent);
    EXPECT_EQ(crowd_->agentCount(), 1);

    // Must exist before the loop, so that a warning given too early would be counted.
    LogCapture log;
    std::vector<NavAgentHandle> filler;
    // With the reused agent these make 128, the fixture's maxAgents: full, but not over. Positions
    // repeat after 100, which does not matter as nothing is stepped.
    for (int i = 0; i < 127; ++i)
        filler.push_back(crowd_->AddAgent({-19.0f + 0.3f * (i % 100), 0, -19.0f}, {}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // One too many: the agent gets a valid handle but stays disabled, and a warning is logged.
    const auto extra = crowd_->AddAgent({0, 0, 10}, {});
    EXPECT_TRUE(crowd_->IsValid(extra));
    EXPECT_FALSE(crowd_->IsEnabled(extra));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "agent slots"));
    // Disabled agents do not hold a slot, so switching one off makes room to enable the extra one.
    crowd_->SetEnabled(filler.front(), false);
    EXPECT_TRUE(crowd_->SetEnabled(extra, true));
}

}  // namespace
}  // namespace engine
