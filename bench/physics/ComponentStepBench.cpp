// One frame (one fixed step) of a scene of 500 crates made of Rigidbody and BoxCollider components on a
// floor, awake (a pile tumbling) and at rest, with a listener on every crate so contact callbacks are
// dispatched. Beside PhysicsStepBench's raw world step this shows what the component layer adds: the
// transform sync before the step, the write-back after it and the callbacks.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

__attribute__((noinline)) void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace benchphysics {

using namespace engine;

// Counts contacts, so that dispatch reaches a component that does something with them.
class ContactCounter : public Component {
    ENGINE_CLASS(ContactCounter, Component)

  public:
    long contacts = 0;
    void OnCollisionStay(const Collision&) override { ++contacts; }
};

ENGINE_REGISTER(ContactCounter, "Bench.ContactCounter") {}

// Starts from an empty engine: the benchmark library may call a benchmark several times.
std::vector<Rigidbody*> BuildPile(int count) {
    ResetEngineForTests();
    Time::SetFixedRealDelta(0.02);
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < count; ++i) {
        GameObject* crate = GameObject::Create("Crate");
        // A 10 x 10 grid, five layers high, slightly staggered so the pile topples.
        crate->transform()->SetPosition(
            {(i % 10) * 1.1f + (i / 100) * 0.3f, 0.5f + (i / 100) * 1.05f, ((i / 10) % 10) * 1.1f});
        crate->AddComponent<BoxCollider>();
        bodies.push_back(crate->AddComponent<Rigidbody>());
        crate->AddComponent<ContactCounter>();
    }
    return bodies;
}

void BM_Frame500Awake(benchmark::State& state) {
    std::vector<Rigidbody*> bodies = BuildPile(500);
    Engine::Steps(20);
    const long before = gAllocations.load();
    for (auto _ : state) {
        for (Rigidbody* b : bodies)
            b->WakeUp();
        Engine::Step();
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before),
                                                        benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Frame500Awake)->Unit(benchmark::kMicrosecond);

void BM_Frame500Resting(benchmark::State& state) {
    BuildPile(500);
    Engine::Steps(600);
    const long before = gAllocations.load();
    for (auto _ : state)
        Engine::Step();
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before),
                                                        benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Frame500Resting)->Unit(benchmark::kMicrosecond);

}  // namespace benchphysics

int main(int argc, char** argv) {
    engine::Engine::Init(engine::EngineOptions{});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::Engine::Shutdown();
    return 0;
}
