// The nearest-target search over 1,000 registered combat targets (half on each side, a tenth of them
// dead, invulnerable or switched off), against the plain walk over the whole registry that gives the same
// answers. The allocation counter shows the search allocates nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "game/core/combat/CombatTarget.h"
#include "game/core/combat/CombatTargetsHolder.h"
#include "game/core/combat/HealthController.h"
#include "tests/game/core/LinearNearestTarget.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Replaces the global operator new for the whole program. Relaxed order is enough, because only
// the total is read and no other data depends on it.
__attribute__((noinline)) void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so a size of 0 asks for one
    // byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// operator new above takes its memory from malloc, so both forms of delete must return it with
// free.
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using engine::Vector3;

constexpr int kTargets = 1000;

// Fills the engine with the targets and keeps only the 256 points to search from.
struct Registry {
    std::vector<Vector3> askers;

    Registry() {
        engine::ResetEngineForTests();
        // The fixed seed gives each run of a build the same layout.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> coord(-100, 100);
        // The last digit of the index decides the special cases: 3 is invulnerable, 5 is killed
        // and 7 is disabled, 100 targets each. These digits are odd, so all 300 are on the side
        // that is not an ally.
        for (int i = 0; i < kTargets; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Target" + std::to_string(i));
            go->transform()->SetPosition({coord(rng), 0, coord(rng)});
            go->AddComponent<HealthController>()->Init(100);
            auto* target = go->AddComponent<CombatTarget>();
            target->SetIsAlly(i % 2 == 0);
            if (i % 10 == 3) target->SetInvulnerable(true);
        }
        engine::Engine::Step();  // the targets' first frame
        // Walks the registry, not the objects made above, so the targets must be registered by
        // now.
        for (const auto& ref : CombatTargetsHolder::Targets()) {
            // "Target" has six characters, so "Target42" gives 42, whatever order the registry
            // keeps.
            int i = std::stoi(ref->gameObject()->name().substr(6));
            if (i % 10 == 5) ref->GetComponent<HealthController>()->Kill();
            if (i % 10 == 7) ref->Disable(ref->GetComponent<HealthController>());
        }
        for (int i = 0; i < 256; ++i)
            askers.push_back({coord(rng), 0, coord(rng)});
    }
};

Registry& Shared() {
    // Built on the first call and then used by all four benchmarks, so they search the same
    // targets. A search that changed a target would alter the results of those that run later.
    static Registry registry;
    return registry;
}

template <class Search>
void RunSearch(benchmark::State& state, Search search) {
    Registry& r = Shared();
    size_t i = 0;
    long allocations = gAllocations.load();
    for (auto _ : state) {
        // The mask wraps the index over the 256 askers, from 255 back to 0. It works only while
        // their number is a power of two and the mask is one less.
        CombatTarget* t = search(r.askers[i++ & 255]);
        benchmark::DoNotOptimize(t);
    }
    // The total over all iterations, not an average.
    state.counters["allocations"] = double(gAllocations.load() - allocations);
    state.SetItemsProcessed(state.iterations());
}

void BM_NearestTarget(benchmark::State& state) {
    RunSearch(state,
              [](Vector3 p) { return CombatTargetsHolder::GetNearestTarget(p, false, nullptr, false); });
}
void BM_NearestTargetChaseable(benchmark::State& state) {
    RunSearch(state,
              [](Vector3 p) { return CombatTargetsHolder::GetNearestTarget(p, false, nullptr, true); });
}
// Takes the same arguments as BM_NearestTarget, so those two timings compare directly; the
// chaseable pair, which passes true last, does the same.
void BM_PlainWalk(benchmark::State& state) {
    RunSearch(state, [](Vector3 p) { return gametest::LinearNearestTarget(p, false, nullptr, false); });
}
void BM_PlainWalkChaseable(benchmark::State& state) {
    RunSearch(state, [](Vector3 p) { return gametest::LinearNearestTarget(p, false, nullptr, true); });
}

BENCHMARK(BM_NearestTarget);
BENCHMARK(BM_NearestTargetChaseable);
BENCHMARK(BM_PlainWalk);
BENCHMARK(BM_PlainWalkChaseable);

}  // namespace

BENCHMARK_MAIN();
