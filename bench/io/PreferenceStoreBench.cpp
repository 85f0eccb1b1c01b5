// Reads happen every frame (the look sensitivity, say) and must cost a lookup; writes are durable
// SQLite transactions and cost a disk sync each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/io/PreferenceStore.h"

namespace {

// Times lookups of a stored float, an absent int and a stored string, and repeated writes to one
// int key, against a store on disk. Each benchmark function owns an OpenStore: its constructor
// opens a store in a randomly numbered temp folder and fills it before the loop, and its
// destructor cleans up after the loop, so neither is timed.
std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() /
           ("game-bench-prefs-" + std::to_string(std::random_device{}()));
}

struct OpenStore {
    OpenStore() : folder(BenchFolder()) {
        store.Open(folder);
        for (int i = 0; i < 200; ++i)
            store.SetInt("IsBought_item" + std::to_string(i), i & 1);
        store.SetFloat("LookSense", 1.5f);
        store.SetString("Name", "a player name longer than the small-string buffer");
    }
    ~OpenStore() {
        // Members are destroyed only after this body, so without the explicit Close the folder
        // would be deleted under a store that is still open.
        store.Close();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    engine::PreferenceStore store;
};

void BM_PreferenceGetFloat(benchmark::State& state) {
    OpenStore s;
    for (auto _ : state)
        benchmark::DoNotOptimize(s.store.GetFloat("LookSense", 1.0f));
}
BENCHMARK(BM_PreferenceGetFloat);

void BM_PreferenceGetIntMissing(benchmark::State& state) {
    OpenStore s;
    for (auto _ : state)
        benchmark::DoNotOptimize(s.store.GetInt("IsBought_not_in_the_store", 0));
}
BENCHMARK(BM_PreferenceGetIntMissing);

void BM_PreferenceGetString(benchmark::State& state) {
    OpenStore s;
    for (auto _ : state)
        benchmark::DoNotOptimize(s.store.GetString("Name"));
}
BENCHMARK(BM_PreferenceGetString);

void BM_PreferenceSetIntDurable(benchmark::State& state) {
    OpenStore s;
    // Incremented before each write, so consecutive writes carry different values.
    int v = 0;
    for (auto _ : state)
        s.store.SetInt("MaxScore", ++v);
}
BENCHMARK(BM_PreferenceSetIntDurable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
