/*
 * Tests NavMeshAgent as a component in a running scene: the fixture builds a surface, agents live
 * on game objects, and stepping the engine moves their transforms along the paths. Most checks
 * read the transform, since that is what the rest of a game sees, and compare it with the state
 * the agent reports. The order is surface first, then agents, then a destination, then frames. A
 * small behaviour that retargets its agent each frame puts load on the path requests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "NavSceneFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"

namespace engine::navtest {
namespace {

class NavMeshAgentTest : public NavSceneTest {
  protected:
    void SetUp() override {
        NavSceneTest::SetUp();
        // Made before any agent, so tests can expect isOnNavMesh straight after MakeAgent, with no
        // frame in between.
        surface_ = MakeSurface(Arena());
        ASSERT_TRUE(surface_->mesh());
    }
    NavMeshSurface* surface_ = nullptr;
};

TEST_F(NavMeshAgentTest, WalksAroundTheWallFacingWhereItGoes) {
    NavMeshAgent* agent = MakeAgent({0, 0, -10});
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
    EXPECT_TRUE(agent->pathPending());
    Transform* t = agent->transform();
    bool crossedInTheGap = true;
    bool facedItsMotion = false;
    float previousZ = -10;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        Engine::Step();
        const Vector3 p = t->position();
        // The sign of z changes when the agent passes the wall's line, which is allowed only at 15
        // m or more from the centre, beyond the wall's ends.
        if ((previousZ < 0) != (p.z < 0) && std::abs(p.x) < 15.0f) crossedInTheGap = false;
        previousZ = p.z;
        const Vector3 v = agent->velocity();
        // Direction is compared only near full speed, as a slow agent's velocity says little about
        // its heading. One frame within about 18 degrees (dot above 0.95) is enough, so turning at
        // corners does not fail the test.
        if (v.magnitude() > 0.9f * agent->speed)
            facedItsMotion = facedItsMotion || Vector3::Dot(t->forward(), v.normalized()) > 0.95f;
    }
    EXPECT_TRUE(crossedInTheGap) << "the agent went through the wall";
    EXPECT_TRUE(facedItsMotion);
    EXPECT_LT(FlatDistance(t->position(), {0, 0, 10}), 0.2f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    EXPECT_FALSE(agent->pathPending());
}

class AgentStoppingDistance : public NavMeshAgentTest, public ::testing::WithParamInterface<float> {};

TEST_P(AgentStoppingDistance, AgentComesToRestThatFarFromItsDestination) {
    const float stop = GetParam();
    NavMeshAgent* agent = MakeAgent({-15, 0, -10}, [&](NavMeshAgent& a) { a.stoppingDistance = stop; });
    const Vector3 target{-15, 0, -2};
    ASSERT_TRUE(agent->SetDestination(target));
    // The agent starts at rest, so without this second the wait below could end before it has
    // moved.
    Run(1.0f);
    ASSERT_TRUE(RunUntil([&] { return agent->velocity().magnitude() < 0.01f; }, 10.0f));
    const float gap = FlatDistance(agent->transform()->position(), target);
    // The walk is 8 m, so even a stop of 3.5 leaves 4.5 m to cover; the gap must then be 3.4 to
    // 3.8 m. For a stop of 0 only the upper bound says anything.
    EXPECT_GE(gap, stop - 0.1f);
    EXPECT_LE(gap, stop + 0.3f);
    EXPECT_LE(agent->remainingDistance(), stop + 0.1f);
    EXPECT_TRUE(agent->hasPath());
}

INSTANTIATE_TEST_SUITE_P(Distances, AgentStoppingDistance, ::testing::Values(0.0f, 1.0f, 3.5f));

TEST_F(NavMeshAgentTest, StoppedAgentKeepsItsPathAndResumesIt) {
    NavMeshAgent* agent = MakeAgent({-15, 0, -10});
    ASSERT_TRUE(agent->SetDestination({-15, 0, -2}));
    Run(1.0f);
    agent->isStopped = true;
    // Time to slow down; the half second after it then shows that the agent really holds its
    // place.
    Run(1.5f);
    const Vector3 held = agent->transform()->position();
    EXPECT_LT(agent->velocity().magnitude(), 0.01f);
    EXPECT_TRUE(agent->hasPath());
    Run(0.5f);
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), held), 0.01f);
    agent->isStopped = false;
    Run(5.0f);
    EXPECT_LT(FlatDistance(agent->transform()->position(), {-15, 0, -2}), 0.2f);
}

TEST_F(NavMeshAgentTest, WarpMovesADisabledAgentWhichThenWalksFromThere) {
    NavMeshAgent* agent = MakeAgent({-15, 0, -10});
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, -10}));

    // Warp also works on a disabled agent and writes the transform at once, before any frame runs.
    ASSERT_TRUE(agent->Warp({10, 0, 10}));
    EXPECT_LT(FlatDistance(agent->transform()->position(), {10, 0, 10}), 0.05f);
    Run(0.5f);
    EXPECT_LT(FlatDistance(agent->transform()->position(), {10, 0, 10}), 0.05f) << "disabled agents stay";

    const Vector3 before = agent->transform()->position();
    EXPECT_FALSE(agent->Warp({100, 0, 100})) << "no mesh there";
    // Compared exactly: a refused warp must not write the transform at all, not even a nearby
    // point.
    EXPECT_EQ(agent->transform()->position(), before);

    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({15, 0, 15}));
    Run(5.0f);
    EXPECT_LT(FlatDistance(agent->transform()->position(), {15, 0, 15}), 0.2f);
}

TEST_F(NavMeshAgentTest, NoAgentEndsOnTheRoofOfAnObstacle) {
    // The 3 m box at (8, -8): a destination on its roof and a warp onto it.
    NavMeshAgent* walker = MakeAgent({15, 0, -15});
    // The call may accept or refuse. What must hold is that the agent stays low and that an
    // accepted destination was brought down to the floor.
    const bool accepted = walker->SetDestination({8, 3, -8});
    Run(10.0f);
    EXPECT_LT(walker->transform()->position().y, 0.3f);
    if (accepted) {
        EXPECT_LT(walker->destination().y, 0.3f);
    }

    NavMeshAgent* jumper = MakeAgent({15, 0, -15});
    // The result is ignored for the same reason: staying put and landing beside the box are both
    // fine.
    jumper->Warp({8, 3.2f, -8});
    EXPECT_LT(jumper->transform()->position().y, 0.3f);

    NavMeshHit hit;
    // The floor is 3 m below the query, so a hit within 1 m could only be the roof.
    EXPECT_FALSE(NavMesh::SamplePosition({8, 3, -8}, hit, 1.0f, NavMesh::AllAreas));
}

TEST_F(NavMeshAgentTest, TransformMovedFromOutsideContinuesToTheSameDestination) {
    NavMeshAgent* agent = MakeAgent({-15, 0, -10});
    ASSERT_TRUE(agent->SetDestination({-15, 0, -2}));
    Run(0.5f);
    // Written behind the agent's back. The next frame must adopt the new position instead of
    // putting the old one back, and the destination survives without another SetDestination.
    agent->transform()->SetPosition({-10, 0, -15});
    Engine::Step();
    EXPECT_LT(FlatDistance(agent->transform()->position(), {-10, 0, -15}), 0.2f);
    Run(8.0f);
    EXPECT_LT(FlatDistance(agent->transform()->position(), {-15, 0, -2}), 0.2f);
}

TEST_F(NavMeshAgentTest, UpdateFlagsLeaveTheTransformToTheCaller) {
    NavMeshAgent* agent = MakeAgent({-15, 0, -10}, [](NavMeshAgent& a) {
        a.updatePosition = false;
        a.updateRotation = false;
    });
    const Quaternion rotation = agent->transform()->rotation();
    ASSERT_TRUE(agent->SetDestination({-15, 0, -2}));
    Run(2.0f);
    // Exact equality, since with both flags off nothing may be written to the transform.
    // nextPosition shows where the simulation has got to: more than 1 m on from z = -10.
    EXPECT_EQ(agent->transform()->position(), Vector3(-15, 0, -10));
    EXPECT_EQ(agent->transform()->rotation(), rotation);
    EXPECT_GT(agent->nextPosition().z, -9.0f) << "the agent still simulates";
}

TEST_F(NavMeshAgentTest, ResetPathAndDestructionAreClean) {
    NavMeshAgent* agent = MakeAgent({-15, 0, -10});
    ASSERT_TRUE(agent->SetDestination({-15, 0, -2}));
    Run(0.5f);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    // No path reads as 0, so remainingDistance alone does not tell an arrived agent from one
    // without a path; hasPath does.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    // The agent pointer dangles from here on, so only the surface is asked. The crowd must have
    // let go of the agent already, before another frame runs.
    DestroyImmediate(agent->gameObject());
    EXPECT_EQ(surface_->crowd()->agentCount(), 0);
    Run(0.1f);
}

// Sets its agent's destination to a moving point every frame, as a chasing NPC does.
class Chaser : public Behaviour {
    ENGINE_CLASS(Chaser, Behaviour)
  public:
    Ref<NavMeshAgent> agent;
    Vector3 center;
    // Stays false once any call has been refused, so a single check at the end covers the whole
    // run.
    bool accepted = true;

  protected:
    void Update() override {
        const float t = static_cast<float>(Time::time());
        // SetDestination stands first in the condition so that it runs each frame; after accepted,
        // a single refusal would short-circuit it and end the chase. The target circles the centre
        // at 3 m, moving about 0.9 m/s.
        accepted =
            agent->SetDestination(center + Vector3{std::cos(t * 0.3f), 0, std::sin(t * 0.3f)} * 3.0f) &&
            accepted;
    }
};

ENGINE_REGISTER(Chaser, "NavTest.Chaser") {}

TEST_F(NavMeshAgentTest, ManyAgentsRetargetingEveryFrameAllKeepUp) {
    std::vector<Chaser*> chasers;
    for (int i = 0; i < 60; ++i) {
        // Neighbours are 0.6 m apart in x, from -18 to 17.4, and with a radius of 0.25 their 0.5 m
        // wide bodies do not overlap at the start.
        const Vector3 start{-18.0f + 0.6f * static_cast<float>(i % 60), 0,
                            -18.0f + static_cast<float>(i % 3)};
        NavMeshAgent* agent = MakeAgent(start, [](NavMeshAgent& a) { a.radius = 0.25f; });
        auto* chaser = agent->gameObject()->AddComponent<Chaser>();
        // Assigned before the first frame, because Update uses agent without checking it.
        chaser->agent = agent;
        chaser->center = {-10, 0, -10};
        chasers.push_back(chaser);
    }
    Run(20.0f);
    int near = 0;
    for (Chaser* c : chasers) {
        EXPECT_TRUE(c->accepted);
        EXPECT_FALSE(c->agent->pathPending());
        // The target keeps 3 m from the centre; the other 5 m allow for 60 agents crowding round
        // it.
        if (FlatDistance(c->agent->transform()->position(), c->center) < 8.0f) ++near;
    }
    EXPECT_EQ(near, 60) << "agents left behind: the path queue starves";
}

}  // namespace
}  // namespace engine::navtest
