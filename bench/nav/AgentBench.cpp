// The component layer's share of the chase benchmark: NavMeshAgent components on a NavMeshSurface of
// the same arena, their destinations set every frame, one engine frame per tick (frames of kStep).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "ChaseArena.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace {

using namespace engine;
using namespace benchnav;

// Times whole engine frames in which n agent components chase kTargets moving points. Each run
// resets the engine, creates a scene, bakes the arena through a surface component and puts agents
// on the shared start positions; kWarmUpTicks untimed ticks then precede the timed ones, which run
// the same lambda. Engine::Init sits in a static initialiser because the benchmark library may
// call the function several times: it runs once per process, the reset every time.
void StartEngine() {
    static const bool started = [] {
        EngineOptions options;
        options.headless = true;
        options.headlessFrameTime = kStep;
        Engine::Init(options);
        return true;
    }();
    (void)started;
    ResetEngineForTests();
    NavMeshSurface::SetCacheFolder(std::filesystem::temp_directory_path() / "bench-navmesh-cache");
    SceneManager::CreateScene("Chase");
}

NavMeshSurface* MakeSurface(int maxAgents) {
    GameObject* go = GameObject::Create("Navigation");
    // Kept inactive until the voxel size, agent limit, sources and volumes are set, so activation
    // sees the complete input.
    go->SetActive(false);
    auto* surface = go->AddComponent<NavMeshSurface>();
    surface->voxelSize = ArenaSettings().cellSize;
    surface->maxAgents = maxAgents;
    const NavBuildInput input = ArenaInput();
    for (const NavMeshSource& source : input.sources)
        surface->AddSource(source);
    for (const NavVolume& volume : input.volumes)
        surface->AddVolume(volume);
    go->SetActive(true);
    return surface;
}

void AgentComponentsChase(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    StartEngine();
    if (!MakeSurface(n)->mesh()) {
        state.SkipWithError("the arena did not bake");
        return;
    }
    std::vector<NavMeshAgent*> agents;
    // The points are sampled on the separate mesh from Arena(), not on the surface's own, so
    // MakeSurface must keep using the same input and cell size.
    for (Vector3 p : StartPositions(n)) {
        GameObject* go = GameObject::Create("Agent");
        go->transform()->SetPosition(p);
        agents.push_back(go->AddComponent<NavMeshAgent>());
    }
    std::vector<Vector3> targets(kTargets);
    float t = 0;
    auto tick = [&] {
        for (int i = 0; i < kTargets; ++i)
            targets[static_cast<size_t>(i)] = TargetAt(i, t);
        // Agents share targets round robin: with 200 agents, targets 0 to 7 get 13 each and 8 to
        // 15 get 12.
        for (size_t a = 0; a < agents.size(); ++a)
            agents[a]->SetDestination(targets[a % kTargets]);
        Engine::Step();
        t += kStep;
    };
    for (int i = 0; i < kWarmUpTicks; ++i)
        tick();
    for (auto _ : state)
        tick();
    // The targets still hold the positions set in the last tick, so the gap is measured to the
    // destinations the agents were last given.
    double gap = 0;
    for (size_t a = 0; a < agents.size(); ++a)
        gap += Vector3::Distance(agents[a]->transform()->position(), targets[a % kTargets]);
    state.counters["gap"] = gap / static_cast<double>(n);
    ResetEngineForTests();
}

BENCHMARK(AgentComponentsChase)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
