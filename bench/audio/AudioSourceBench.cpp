// One engine frame with N playing AudioSources whose objects all move, and a moving listener: the
// audio frame hook (listener pose, every source's position) and the engine update behind it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using namespace engine;

void RunFrames(benchmark::State& state, AudioBackendKind kind) {
    // The final 0 keeps a value already set in the environment. Otherwise OpenAL Soft gets its
    // null driver, and the variable has to be set before the audio engine starts.
    setenv("ALSOFT_DRIVERS", "null", 0);
    Engine::Init(EngineOptions{});
    AudioSettings settings;
    settings.backend = kind;
    AudioEngine::Init(settings);
    // All 48,000 samples are 100, so the signal is constant whatever the clip's name says. The
    // sources share this one clip and loop it, so none runs out during the measurement.
    auto clip = AudioClipAsset::Create(
        AudioClip::FromSamples("noise", 1, 48000, std::vector<std::int16_t>(48000, 100)));
    GameObject* ears = GameObject::Create("Ears");
    ears->AddComponent<AudioListener>();
    const int count = static_cast<int>(state.range(0));
    std::vector<Transform*> movers;
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Source");
        auto* source = go->AddComponent<AudioSource>();
        source->SetClip(clip.get());
        source->SetLoop(true);
        source->SetSpatialBlend(1.0f);
        source->Play();
        movers.push_back(go->transform());
    }
    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        ears->transform()->SetPosition({std::cos(t) * 50.0f, 1.7f, std::sin(t) * 50.0f});
        for (size_t i = 0; i < movers.size(); ++i) {
            // Each source has its own phase and its own reach in x: source 0 swings 5 units either
            // way and source 299 swings 304, while z stays within 10.
            const float a = t + static_cast<float>(i) * 0.7f;
            movers[i]->SetPosition({std::cos(a) * (5.0f + static_cast<float>(i)), 0.0f, std::sin(a) * 10.0f});
        }
        // Comes after the moves, so the frame being timed works on new positions.
        Engine::Step();
    }
    // Undoes the two Init calls in reverse order.
    Engine::Shutdown();
    AudioEngine::Shutdown();
}

void BM_AudioSourcesNull(benchmark::State& state) {
    RunFrames(state, AudioBackendKind::Null);
}
// Differs from the null run only in the backend, so the gap between the two is the backend's
// share.
void BM_AudioSourcesOpenAl(benchmark::State& state) {
    RunFrames(state, AudioBackendKind::Loopback);
}

BENCHMARK(BM_AudioSourcesNull)->Arg(300)->Arg(1000);
BENCHMARK(BM_AudioSourcesOpenAl)->Arg(300)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
