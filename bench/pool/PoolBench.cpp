// Taking objects from the typed pools and handing them back, as spawners and kills do every frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "game/core/pool/PoolEntry.h"
#include "game/core/pool/PoolManager.h"

using namespace engine;

namespace {

// Measures spawning through PoolManager and returning through PoolEntry::Kill, in a scene loaded
// from JSON held in memory. LoadPools resets and initialises the engine, registers the template
// and the scene that refers to it, then loads that scene, so the pool exists before a benchmark
// asks for objects. Each benchmark picks its own capacity and resets the engine when done.
void LoadPools(int capacity) {
    ResetEngineForTests();
    Engine::Init(EngineOptions{});
    ContentErrors errors;
    ContentDatabase::AddFile("templates/Bot.template.json", R"({"name": "Bot", "components": [{"type": "PoolEntry"}]})",
                             errors);
    ContentDatabase::AddFile("scenes/Pools.scene.json", R"({"name": "Pools", "objects": [
      {"name": "Manager", "components": [{"type": "PoolManager"}], "children": [
        {"name": "Bots", "components": [{"type": "Pool", "_poolType": "Nextbot", "_maxCapacity": )" +
                                                            std::to_string(capacity) +
                                                            R"(, "_template": {"template": "templates/Bot.template.json"}}]}]}]})",
                             errors);
    // The load is asynchronous, so frames are stepped to let it finish before the first spawn.
    SceneManager::LoadSceneAsync("Pools", LoadSceneMode::Single);
    Engine::Steps(2);
}

// Spawn and kill one object: after the first round every take reuses a free object.
void BM_PoolTakeAndReturn(benchmark::State& state) {
    LoadPools(16);
    for (auto _ : state) {
        IPoolObject* o = PoolManager::SpawnObject(PoolType::Nextbot);
        // The cast is unchecked and relies on the Bot template carrying a PoolEntry.
        static_cast<PoolEntry*>(o)->Kill();
        benchmark::DoNotOptimize(o);
    }
    state.SetItemsProcessed(state.iterations());
    ResetEngineForTests();
}
BENCHMARK(BM_PoolTakeAndReturn);

// A wave: 100 taken, then all 100 handed back.
void BM_PoolWaveOf100(benchmark::State& state) {
    // A capacity of 128 leaves room for the 100 objects that are out at the same time.
    LoadPools(128);
    std::vector<PoolEntry*> taken;
    taken.reserve(100);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) taken.push_back(static_cast<PoolEntry*>(PoolManager::SpawnObject(PoolType::Nextbot)));
        for (PoolEntry* e : taken) e->Kill();
        // clear() keeps the reserved storage, so the vector itself does not allocate inside the
        // loop.
        taken.clear();
    }
    // Counted per object, which makes the rate comparable with the single take and return.
    state.SetItemsProcessed(state.iterations() * 100);
    ResetEngineForTests();
}
BENCHMARK(BM_PoolWaveOf100);

}  // namespace

BENCHMARK_MAIN();
