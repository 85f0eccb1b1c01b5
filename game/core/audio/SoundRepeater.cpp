/*
 * Runs a coroutine that plays an AudioSource, waits a random time and starts over until it is
 * stopped. _routine holds the current loop, and StartLoop ends that one before starting another.
 * The source and the delay range are read anew in each pass, so changes to them count without a
 * restart.
 */
#include "game/core/audio/SoundRepeater.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/log/Debug.h"

using namespace engine;

ENGINE_REGISTER(SoundRepeater, "SoundRepeater") {
    r.Field("audioSource", &SoundRepeater::audioSource);
    r.Field("inBetweenRepeatsDelayRange", &SoundRepeater::inBetweenRepeatsDelayRange);
    r.Field("playOnStart", &SoundRepeater::playOnStart);
    r.Handler("StartLoop", &SoundRepeater::StartLoop);
    r.Handler("StopLoop", &SoundRepeater::StopLoop);
}

void SoundRepeater::Start() {
    if (playOnStart) StartLoop();
}

void SoundRepeater::StartLoop() {
    // Comes before the source check, so a call without a source still ends the loop already
    // running.
    StopLoop();
    if (!audioSource) {
        Debug::LogError("{}: the sound repeater has no audio source", DebugPath());
        return;
    }
    _routine = StartRoutine(Repeat());
}

void SoundRepeater::StopLoop() {
    if (_routine) StopRoutine(_routine);
    _routine = {};
}

Routine SoundRepeater::Repeat() {
    while (true) {
        AudioSource* source = audioSource.get();
        // The source can be destroyed during a wait, so the check in StartLoop is not enough.
        if (!source) {
            Debug::LogError("{}: the sound repeater's audio source is gone; the repetition ends",
                            DebugPath());
            _routine = {};
            co_return;
        }
        source->Play();
        // A range typed the wrong way round still means the span between its two ends; a negative pause
        // is none (the wait still lasts until a later frame).
        const float low =
            std::max(0.0f, std::min(inBetweenRepeatsDelayRange.x, inBetweenRepeatsDelayRange.y));
        // A range of (3, 1) gives low 1 and high 3; (-2, 1) gives 0 and 1.
        const float high =
            std::max(0.0f, std::max(inBetweenRepeatsDelayRange.x, inBetweenRepeatsDelayRange.y));
        co_await WaitForSeconds{Random::Range(low, high)};
    }
}
