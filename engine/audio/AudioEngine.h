#pragma once
// The process-wide audio engine: one backend (OpenAL, Null or Loopback), the logical voices, the
// listener and the mixer. Voices are reached through AudioVoice handles.
//
// Each frame Update(realDeltaSeconds) advances the clocks of virtual voices, retires finished voices
// and one-shots, and gives the device's hardware voices to the most audible playing voices (the gain
// after volume, mixer and distance; already-bound voices get a small bonus so near-equal voices do
// not swap back and forth). Audio runs on real time: pausing the game does not pause sounds.
// The engine is main-thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/detail/ClipBuffer.h"
#include "engine/audio/detail/VoiceState.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioVoice;

namespace detail {
class AudioBackend;
struct HardwareVoiceParams;
}  // namespace detail

class AudioEngine {
  public:
    // The engine, made on first use with default settings: OpenAL, or Null when no device opens.
    static AudioEngine& Get();
    // Replaces the engine with one made from `settings` (logging the fallback when it happens). Every
    // voice of the previous engine goes silent and its handles go stale.
    static AudioEngine& Init(const AudioSettings& settings);
    static void Shutdown();
    static bool exists();

    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    AudioBackendKind backend() const;
    int hardwareVoiceCount() const;
    // Logical voices in use, including one-shots.
    int voiceCount() const { return liveVoices_; }
    // Voices playing, and those of them that have no hardware voice.
    int playingVoiceCount() const;
    int virtualVoiceCount() const;

    AudioMixer& mixer() { return mixer_; }
    const AudioMixer& mixer() const { return mixer_; }

    // The one listener. forward and up need not be unit length or exactly perpendicular. Voices hear
    // the move at the next Update (or loopback Render).
    void SetListener(Vector3 position, Vector3 forward, Vector3 up);
    void SetListener(Vector3 position, Quaternion rotation);
    Vector3 listenerPosition() const { return listenerPosition_; }
    Vector3 listenerForward() const { return listenerForward_; }
    Vector3 listenerUp() const { return listenerUp_; }
    // Global volume in [0, 1].
    void SetListenerVolume(float volume);
    float listenerVolume() const { return listenerVolume_; }

    void Update(float realDeltaSeconds);

    // Loopback backend only: mixes `frames` frames of interleaved float samples into `out`, which
    // must hold frames × outputChannels() values. False on other backends.
    bool Render(std::span<float> out, int frames);
    int outputChannels() const;
    int outputFrequency() const;

    // Stops and forgets every voice, empties the mixer to Master and puts the listener back at the
    // origin at full volume (the test reset).
    void Reset();

  private:
    friend class AudioVoice;
    friend void detail::ReleaseClipBuffer(std::uint32_t);

    explicit AudioEngine(std::unique_ptr<detail::AudioBackend> backend);

    static std::uint32_t NextGeneration();

    // Voice slots, for AudioVoice.
    std::pair<std::uint32_t, std::uint32_t> CreateVoice();
    void DestroyVoice(std::uint32_t index);
    detail::VoiceState* Find(std::uint32_t index, std::uint32_t generation);
    const detail::VoiceState* Find(std::uint32_t index, std::uint32_t generation) const;
    void Play(std::uint32_t index);
    void Stop(std::uint32_t index);
    void Pause(std::uint32_t index);
    void UnPause(std::uint32_t index);
    void PlayOneShot(std::uint32_t owner, std::shared_ptr<const AudioClip> clip, float volumeScale);
    void Seek(std::uint32_t index, double time);
    // Pushes changed settings of a voice and its one-shots to their hardware voices.
    void SettingsChanged(std::uint32_t index);
    double CurrentTime(const detail::VoiceState& voice) const;
    int CountOneShots(std::uint32_t owner) const;

    const detail::VoiceSettings& EffectiveSettings(const detail::VoiceState& voice) const;
    float Audibility(const detail::VoiceState& voice) const;
    void ComputeParams(const detail::VoiceState& voice, detail::HardwareVoiceParams& out) const;
    bool Bind(std::uint32_t index);
    void Unbind(std::uint32_t index);
    // A voice that reached its end: a one-shot goes away, another voice stops at time 0.
    void Finish(std::uint32_t index);
    void AssignHardware();
    void ApplyAllHardware();
    // Listener moves and mixer changes reach the hardware voices at the next Update or Render.
    void ApplyPendingChanges();

    std::unique_ptr<detail::AudioBackend> backend_;
    std::vector<detail::VoiceState> voices_;
    std::vector<std::uint32_t> freeVoices_;
    std::vector<std::uint32_t> hardwareOwner_;
    std::vector<int> freeHardware_;
    std::vector<std::pair<float, std::uint32_t>> ranked_;
    int liveVoices_ = 0;
    AudioMixer mixer_;
    std::uint32_t appliedMixerVersion_ = 0;
    Vector3 listenerPosition_;
    Vector3 listenerForward_ = Vector3::forward();
    Vector3 listenerUp_ = Vector3::up();
    Vector3 listenerRight_ = Vector3::right();
    float listenerVolume_ = 1.0f;
    bool listenerChanged_ = false;
};

}  // namespace engine
