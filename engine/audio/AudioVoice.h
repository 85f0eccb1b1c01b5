#pragma once
// A logical sound source: the clip it plays and how (volume, pitch, loop, spatial blend, distances,
// position, mixer group), with its play state and clock. Voices are handles into the AudioEngine; the
// engine decides which of them get one of the device's hardware voices (the loudest) and keeps the
// others virtual, still advancing their clocks, so playing never fails for want of voices.
//
// A handle owns its voice: destroying or moving from it releases the voice, stopping its sound and its
// one-shots. A default-made handle takes a voice from the engine on its first change; reading it
// before that returns the defaults below. If the engine is replaced (AudioEngine::Init), old handles
// read as stopped and take a fresh voice on their next change.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRolloff.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioClip;
namespace detail {
struct VoiceState;
}

class AudioVoice {
  public:
    AudioVoice() = default;
    ~AudioVoice();
    AudioVoice(AudioVoice&& other) noexcept;
    AudioVoice& operator=(AudioVoice&& other) noexcept;
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Changing to another clip stops the voice.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const;
    void SetVolume(float volume);  // [0, 1], default 1
    float volume() const;
    void SetPitch(float pitch);  // playback speed, [0.01, 10], default 1
    float pitch() const;
    void SetLoop(bool loop);
    bool loop() const;
    // 0 (default): flat, same level everywhere. 1: positional, attenuated by distance and panned by
    // direction. Between: a mix. Stereo clips are attenuated but not panned.
    void SetSpatialBlend(float blend);
    float spatialBlend() const;
    void SetMinDistance(float metres);  // default 1
    float minDistance() const;
    void SetMaxDistance(float metres);  // default 500
    float maxDistance() const;
    void SetRolloff(AudioRolloff rolloff);  // default Logarithmic
    AudioRolloff rolloff() const;
    void SetPosition(Vector3 position);  // world space
    Vector3 position() const;
    // An unknown group routes to Master (with a warning).
    void SetGroup(MixerGroupId group);
    MixerGroupId group() const;

    // Starts the clip. A stopped voice starts from time() (0 unless SetTime moved it); a playing or
    // paused one restarts from 0. Nothing happens without a clip.
    void Play();
    // Stops the clip and the voice's one-shots; time goes back to 0.
    void Stop();
    // Pause holds the clip and the one-shots where they are; UnPause resumes them.
    void Pause();
    void UnPause();
    // Plays `clip` once on a voice of its own that follows this voice's settings (volume scaled by
    // volumeScale) and goes away when it ends. Stop, Pause and releasing this voice affect it too.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    // Whether this voice's own clip plays (one-shots not counted). False while paused.
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip, in [0, length); SetTime clamps and works in every state.
    float time() const;
    void SetTime(float seconds);
    // Playing without a hardware voice (the device has too few, or the backend has none).
    bool isVirtual() const;
    // One-shots of this voice still sounding.
    int oneShotCount() const;

    // Whether the handle holds a voice of the current engine. Never makes an engine or a voice.
    bool hasVoice() const;

    // Releases the voice now; the handle becomes like a default-made one.
    void Release();

  private:
    // The live voice, or null; never makes an engine or a voice.
    const detail::VoiceState* Live() const;
    // The live voice or the defaults.
    const detail::VoiceState& Read() const;
    // The live voice, taking one from the engine (made if need be) when there is none.
    detail::VoiceState& Acquire();
    void Changed();

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // 0: no voice
};

}  // namespace engine
