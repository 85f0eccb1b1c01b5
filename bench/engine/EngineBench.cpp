// The engine's own costs: dispatching Update, instantiating and destroying templates, a whole frame.
#include <benchmark/benchmark.h>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/StaticReset.h"

using namespace engine;

namespace {

class Counter : public Behaviour {
    ENGINE_CLASS(Counter, Behaviour)
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};
// The template JSON in BM_InstantiateDestroy1000PerFrame names its component type with this
// string.
ENGINE_REGISTER(Counter, "Bench.Counter") {}

// The baseline: a plain loop of virtual calls over the same number of objects.
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainCounter : PlainBase {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// Resets before Init, so objects from an earlier benchmark do not add to this one's work.
void Setup() {
    ResetEngineForTests();
    Engine::Init(EngineOptions{});
}

// Each object is its own heap allocation, reached through a base pointer, so an item costs a
// pointer load and a virtual call.
void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < 10000; ++i) objects.push_back(std::make_unique<PlainCounter>());
    std::vector<PlainBase*> list;
    for (auto& o : objects) list.push_back(o.get());
    for (auto _ : state) {
        for (PlainBase* p : list) p->Update();
        // Makes the compiler assume that memory is read here, so it cannot drop or merge the
        // increments.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_PlainVirtualLoop);

// The same loop over objects the size of a component (one cache line each), to tell memory from dispatch.
struct alignas(64) PaddedCounter : PlainBase {
    int ticks = 0;
    void Update() override { ++ticks; }
};
// alignas(64) rounds each object up to 64 bytes, so the loop touches 640,000 bytes of objects. The
// calls are the same as in BM_PlainVirtualLoop, which leaves memory as the difference.
void BM_PlainVirtualLoopComponentSized(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < 10000; ++i) objects.push_back(std::make_unique<PaddedCounter>());
    std::vector<PlainBase*> list;
    for (auto& o : objects) list.push_back(o.get());
    for (auto _ : state) {
        for (PlainBase* p : list) p->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_PlainVirtualLoopComponentSized);

void BM_UpdateDispatch(benchmark::State& state) {
    Setup();
    for (int i = 0; i < 10000; ++i) GameObject::Create("c")->AddComponent<Counter>();
    Engine::Step();  // runs Start, so all are in the update list
    for (auto _ : state) {
        // Calls the dispatch alone, which keeps the rest of Engine::Step out of the timing.
        detail::DispatchUpdate();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    ResetEngineForTests();
}
BENCHMARK(BM_UpdateDispatch);

void BM_InstantiateDestroy1000PerFrame(benchmark::State& state) {
    Setup();
    // Nine children plus the root make ten objects with a Counter each. The comma goes before
    // every child but the first, because JSON allows none after the last.
    std::string children;
    for (int i = 0; i < 9; ++i)
        children += std::string(i ? "," : "") + R"({"name": "part", "components": [{"type": "Bench.Counter"}]})";
    ContentErrors errors;
    ContentDatabase::AddFile("templates/Ten.template.json",
                             R"({"name": "Ten", "components": [{"type": "Bench.Counter"}], "children": [)" + children + "]}",
                             errors);
    std::string error;
    // The path has to be the one given to AddFile above.
    GameObject* proto = ContentDatabase::FindTemplate("templates/Ten.template.json", error);
    for (auto _ : state) {
        // Creates and destroys 1,000 copies, or 10,000 objects, before the step that ends the
        // iteration. The item count below is in copies, so time per item covers ten objects.
        for (int i = 0; i < 1000; ++i) Destroy(Instantiate(proto));
        Engine::Step();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    ResetEngineForTests();
}
BENCHMARK(BM_InstantiateDestroy1000PerFrame)->Unit(benchmark::kMillisecond);

// The step before the loop runs Start on the new components, so the timed frames show the steady
// cost. No item count is set: the result is the time for a whole frame.
void BM_FrameWith10000Objects(benchmark::State& state) {
    Setup();
    for (int i = 0; i < 10000; ++i) GameObject::Create("c")->AddComponent<Counter>();
    Engine::Step();
    for (auto _ : state) Engine::Step();
    ResetEngineForTests();
}
BENCHMARK(BM_FrameWith10000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
