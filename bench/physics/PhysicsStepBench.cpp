// One fixed step of a world with 500 dynamic boxes on a floor, awake (a pile tumbling) and at rest,
// with the events drained as the component layer would. The allocation counter shows our side of the
// step allocates nothing once the pile exists.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace {

// Steps a PhysicsWorld directly, with no components involved. The replaced global operator new
// counts allocations made through it anywhere in the program. Each benchmark builds a Scene, runs
// untimed steps, takes a snapshot of the counter and reports its growth per iteration, so building
// the pile and early buffer growth stay out of the figure. StepAndDrain serves both the warm-up
// and the timed loop.
std::atomic<long> gAllocations{0};

}  // namespace

__attribute__((noinline)) void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be mistaken for running out of memory, so a zero size
    // asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Both delete forms are replaced along with new, because the memory comes from malloc and must go
// back through free.
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

constexpr float kStep = 0.02f;

struct Scene {
    PhysicsWorld world;
    std::vector<BodyId> bodies;

    explicit Scene(int count) {
        BodyDesc floor;
        floor.pose.position = {0, -0.5f, 0};
        const BodyId f = world.CreateBody(floor);
        ColliderDesc ground;
        // Half extents: centred at y = -0.5 with half height 0.5, the floor has its top at y = 0,
        // level with the undersides of the lowest boxes.
        ground.shape = ColliderShape::Box({50, 0.5f, 50});
        world.AddCollider(f, ground);
        // The index splits into column, row and layer: i = 234 is column 4, row 3, layer 2, placed
        // at (5.0, 2.6, 3.3).
        for (int i = 0; i < count; ++i) {
            BodyDesc d;
            d.type = BodyType::Rigid;
            // A 10 x 10 grid, five layers high, slightly staggered so the pile topples.
            d.pose.position = {(i % 10) * 1.1f + (i / 100) * 0.3f, 0.5f + (i / 100) * 1.05f,
                               ((i / 10) % 10) * 1.1f};
            const BodyId b = world.CreateBody(d);
            ColliderDesc c;
            c.shape = ColliderShape::Box({0.5f, 0.5f, 0.5f});
            world.AddCollider(b, c);
            bodies.push_back(b);
        }
    }

    // Returns one per event plus its contacts, so three events with 4, 0 and 2 contacts give 9.
    // The sum makes the drain read every event.
    std::size_t StepAndDrain() {
        world.Step(kStep);
        std::size_t n = 0;
        for (const PhysicsEvent& e : world.Events())
            n += world.Contacts(e).size() + 1;
        return n;
    }
};

void BM_Step500Awake(benchmark::State& state) {
    Scene scene(500);
    for (int i = 0; i < 20; ++i)
        scene.StepAndDrain();
    const long before = gAllocations.load();
    for (auto _ : state) {
        // Waking every body before each step keeps the pile from falling asleep during a long run;
        // the cost of these calls is part of the timing.
        for (BodyId b : scene.bodies)
            scene.world.WakeUp(b);
        benchmark::DoNotOptimize(scene.StepAndDrain());
    }
    state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before),
                                                       benchmark::Counter::kAvgIterations);
    state.counters["events"] = static_cast<double>(scene.world.Events().size());
}
BENCHMARK(BM_Step500Awake)->Unit(benchmark::kMicrosecond);

void BM_Step500Resting(benchmark::State& state) {
    Scene scene(500);
    // 600 steps of 0.02 s give the pile 12 simulated seconds to settle, against 0.4 s in the awake
    // case.
    for (int i = 0; i < 600; ++i)
        scene.StepAndDrain();
    const long before = gAllocations.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.StepAndDrain());
    state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Step500Resting)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
