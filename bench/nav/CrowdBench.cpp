// Per-tick cost of a crowd chasing moving targets, with every agent's destination set every tick.
//
//   AgentComponentsChase  NavMeshAgent components in a scene: SetDestination on every agent, then one
//                         engine frame (the navigation system steps the crowd and moves the transforms;
//                         see AgentBench.cpp)
//   NavCrowdChase     our layer: SetDestination for every agent, then NavCrowd::Update
//   RawCrowdRetarget  the same agents on a bare dtCrowd, requestMoveTarget for every agent every tick
//   RawCrowdUpdate    the same agents on a bare dtCrowd, targets set once a second, dtCrowd::update only
//
// Counter "gap" is the mean distance from an agent to its target after the run: how well the agents
// keep up (a starved path queue leaves them behind).

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "ChaseArena.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/detail/NavMeshImpl.h"

namespace {

using namespace engine;
using namespace benchnav;

void NavCrowdChase(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    NavCrowd::Settings settings;
    settings.maxAgents = n;
    auto crowd = NavCrowd::Create(Arena(), settings);
    std::vector<NavAgentHandle> agents;
    for (Vector3 p : StartPositions(n))
        agents.push_back(crowd->AddAgent(p, {}));
    std::vector<Vector3> targets(kTargets);
    float t = 0;
    auto tick = [&] {
        for (int i = 0; i < kTargets; ++i)
            targets[static_cast<size_t>(i)] = TargetAt(i, t);
        for (size_t a = 0; a < agents.size(); ++a)
            crowd->SetDestination(agents[a], targets[a % kTargets]);
        crowd->Update(kStep);
        t += kStep;
    };
    for (int i = 0; i < kWarmUpTicks; ++i)
        tick();
    for (auto _ : state)
        tick();
    double gap = 0;
    for (size_t a = 0; a < agents.size(); ++a)
        gap += Vector3::Distance(crowd->GetPosition(agents[a]), targets[a % kTargets]);
    state.counters["gap"] = gap / static_cast<double>(n);
}

struct CrowdDeleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

// A bare dtCrowd set up as NavCrowd sets up its agents (medium avoidance, same flags and ranges).
struct RawCrowd {
    explicit RawCrowd(int n) : crowd(dtAllocCrowd()) {
        auto mesh = Arena();
        crowd->init(n, 2.0f, mesh->impl().mesh.get());
        dtObstacleAvoidanceParams p = *crowd->getObstacleAvoidanceParams(0);
        p.velBias = 0.5f;
        p.adaptiveDivs = 5;
        p.adaptiveRings = 2;
        p.adaptiveDepth = 2;
        crowd->setObstacleAvoidanceParams(0, &p);
        dtCrowdAgentParams ap{};
        ap.radius = 0.5f;
        ap.height = 2.0f;
        ap.maxAcceleration = 8.0f;
        ap.maxSpeed = 3.5f;
        ap.collisionQueryRange = 6.0f;
        ap.pathOptimizationRange = 15.0f;
        ap.separationWeight = 2.0f;
        ap.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        for (Vector3 pos : StartPositions(n))
            indices.push_back(crowd->addAgent(detail::Ptr(pos), &ap));
    }
    void Request(int agent, Vector3 target) {
        const float ext[3] = {1, 2, 1};
        dtPolyRef ref = 0;
        float nearest[3];
        crowd->getNavMeshQuery()->findNearestPoly(detail::Ptr(target), ext, crowd->getFilter(0), &ref,
                                                  nearest);
        if (ref) crowd->requestMoveTarget(agent, ref, nearest);
    }
    double Gap(const std::vector<Vector3>& targets) const {
        double gap = 0;
        for (size_t a = 0; a < indices.size(); ++a) {
            gap += Vector3::Distance(detail::ToVector3(crowd->getAgent(indices[a])->npos),
                                     targets[a % kTargets]);
        }
        return gap / static_cast<double>(indices.size());
    }

    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    std::vector<int> indices;
};

void RawCrowdRetarget(benchmark::State& state) {
    RawCrowd raw(static_cast<int>(state.range(0)));
    std::vector<Vector3> targets(kTargets);
    float t = 0;
    auto tick = [&] {
        for (int i = 0; i < kTargets; ++i)
            targets[static_cast<size_t>(i)] = TargetAt(i, t);
        for (size_t a = 0; a < raw.indices.size(); ++a)
            raw.Request(raw.indices[a], targets[a % kTargets]);
        raw.crowd->update(kStep, nullptr);
        t += kStep;
    };
    for (int i = 0; i < kWarmUpTicks; ++i)
        tick();
    for (auto _ : state)
        tick();
    state.counters["gap"] = raw.Gap(targets);
}

void RawCrowdUpdate(benchmark::State& state) {
    RawCrowd raw(static_cast<int>(state.range(0)));
    std::vector<Vector3> targets(kTargets);
    float t = 0;
    int frame = 0;
    auto tick = [&](bool timed) {
        for (int i = 0; i < kTargets; ++i)
            targets[static_cast<size_t>(i)] = TargetAt(i, t);
        if (frame++ % 50 == 0) {
            if (timed) state.PauseTiming();
            for (size_t a = 0; a < raw.indices.size(); ++a)
                raw.Request(raw.indices[a], targets[a % kTargets]);
            if (timed) state.ResumeTiming();
        }
        raw.crowd->update(kStep, nullptr);
        t += kStep;
    };
    for (int i = 0; i < kWarmUpTicks; ++i)
        tick(false);
    for (auto _ : state)
        tick(true);
    state.counters["gap"] = raw.Gap(targets);
}

BENCHMARK(NavCrowdChase)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawCrowdRetarget)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawCrowdUpdate)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
