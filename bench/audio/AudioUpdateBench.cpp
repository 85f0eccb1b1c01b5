// One frame of the audio engine with 300 playing voices while the listener moves: clocks, hardware
// assignment by audibility, and the gain and direction of every hardware voice.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioVoice.h"

namespace {

using namespace engine;

void RunFrames(benchmark::State& state, AudioBackendKind kind) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    AudioSettings settings;
    settings.backend = kind;
    // With 300 voices at least 236 are left without a hardware voice, so the assignment has real
    // choices to make.
    settings.maxHardwareVoices = 64;
    AudioEngine& audio = AudioEngine::Init(settings);
    auto clip = AudioClip::FromSamples("noise", 1, 48000, std::vector<std::int16_t>(48000, 100));
    const int count = static_cast<int>(state.range(0));
    std::vector<AudioVoice> voices(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        AudioVoice& v = voices[static_cast<size_t>(i)];
        v.SetClip(clip);
        v.SetLoop(true);
        v.SetSpatialBlend(1.0f);
        // Places the voices on a widening spiral: voice i lies 5 + i units from the origin, so
        // voice 0 is at 5 and voice 299 at 304. They stay put while the listener circles at radius
        // 50, which keeps changing which voices are nearest.
        v.SetPosition({std::cos(i * 0.7f) * (5.0f + i), 0.0f, std::sin(i * 0.7f) * (5.0f + i)});
        v.Play();
    }
    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        audio.SetListener({std::cos(t) * 50.0f, 1.7f, std::sin(t) * 50.0f}, {std::sin(t), 0.0f, -std::cos(t)},
                          Vector3::up());
        audio.Update(1.0f / 60.0f);
    }
    state.counters["hardware"] = static_cast<double>(audio.hardwareVoiceCount());
    // Destroys the voices while the audio engine is still running. Left to the end of the
    // function, they would outlive the Shutdown below.
    voices.clear();
    AudioEngine::Shutdown();
}

void BM_AudioUpdateNull(benchmark::State& state) {
    RunFrames(state, AudioBackendKind::Null);
}
void BM_AudioUpdateOpenAl(benchmark::State& state) {
    RunFrames(state, AudioBackendKind::Loopback);
}

BENCHMARK(BM_AudioUpdateNull)->Arg(300)->Arg(1000);
BENCHMARK(BM_AudioUpdateOpenAl)->Arg(300)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
