// 10,000 active value tweens stepping: 8,000 floats with mixed eases and endless loops, and 2,000 vectors
// in 1,000 back-and-forth sequences.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/anim/AllocationCounter.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

void BM_TenThousandTweens(benchmark::State& state) {
    TweenManager manager(10000);
    std::vector<float> floats(8000, 0.0f);
    std::vector<Vector3> vectors(2000, Vector3::zero());
    const Ease eases[] = {Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::OutBack, Ease::OutBounce};
    for (size_t i = 0; i < floats.size(); ++i) {
        // The getter and setter keep this raw pointer, so the vector must not reallocate while the
        // manager steps. Durations run from 0.5 s to 8.499 s, which spreads the loop ends over
        // many frames.
        float* f = &floats[i];
        manager
            .To<float>([f] { return *f; }, [f](float v) { *f = v; }, 1.0f,
                       0.5f + 0.001f * static_cast<float>(i))
            .SetEase(eases[i % 5])
            .SetLoops(-1, i % 2 ? LoopType::Yoyo : LoopType::Restart);
    }
    for (size_t i = 0; i < vectors.size(); i += 2) {
        Vector3* a = &vectors[i];
        Vector3* b = &vectors[i + 1];
        // The two tweens of a pair start together; the second ends at 0.4 s while the first runs
        // on to 0.7 s.
        Sequence s = manager.CreateSequence();
        s.Append(manager.To<Vector3>([a] { return *a; }, [a](Vector3 v) { *a = v; }, Vector3{1, 2, 3}, 0.7f))
            .Join(
                manager.To<Vector3>([b] { return *b; }, [b](Vector3 v) { *b = v; }, Vector3{3, 2, 1}, 0.4f));
        s.SetLoops(-1, LoopType::Yoyo);
    }
    // One step outside the timing, before the counter is read, keeps first-step setup out of the
    // allocation figure.
    manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
    const long before = gAllocations.load();
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(floats.data());
    }
    // kAvgIterations divides the difference by the iteration count, giving allocations per Update.
    state.counters["allocations_per_step"] = benchmark::Counter(
        static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
    state.counters["active_tweens"] = static_cast<double>(manager.activeCount());
    // Counts the 8,000 float and 2,000 vector tweens, not the 1,000 sequences around them.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TenThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
