#pragma once
// The device side of the audio engine: a fixed set of hardware voices that the engine binds its
// logical voices to. Positions arrive already relative to the listener; gains already include the
// voice volume, mixer group and distance attenuation, so a backend only plays what it is told.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioSettings.h"

namespace engine {
class AudioClip;
}

namespace engine::detail {

struct HardwareVoiceParams {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    // Unit direction from the listener in OpenAL's listener space (+x right, +y up, -z ahead).
    float direction[3] = {0.0f, 0.0f, -1.0f};
    // 0 for a point source; larger spreads the sound around the listener (flat sound is fully spread).
    float spreadRadius = 0.0f;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual AudioBackendKind kind() const = 0;
    virtual int voiceCount() const = 0;
    // Plays `clip` on hardware voice `slot` from `time` seconds. False when the device refuses; the
    // engine then keeps the voice virtual.
    virtual bool Start(int slot, const AudioClip& clip, double time, const HardwareVoiceParams& params) = 0;
    virtual void Apply(int slot, const HardwareVoiceParams& params) = 0;
    virtual void Seek(int slot, double time) = 0;
    // Stops the slot and detaches its clip.
    virtual void Stop(int slot) = 0;
    // False once the slot has played to its end; otherwise its position in seconds.
    virtual bool Poll(int slot, double& time) = 0;
    virtual void SetListenerGain(float gain) = 0;
    // Changes between these reach the mixer together (one update instead of one per call).
    virtual void BeginChanges() {}
    virtual void EndChanges() {}
    virtual void ReleaseClip(std::uint32_t clipId) = 0;

    // Loopback only: mixes `frames` frames of interleaved floats into `out`.
    virtual bool Render(std::span<float> /*out*/, int /*frames*/) { return false; }
    virtual int outputChannels() const { return 0; }
    virtual int outputFrequency() const { return 0; }
};

// No device at all: zero hardware voices, so every voice is virtual.
std::unique_ptr<AudioBackend> CreateNullBackend();
// OpenAL Soft on the sound card (kind OpenAL) or rendering into memory (kind Loopback). Null with the
// reason in `error` when the device or context cannot be made.
std::unique_ptr<AudioBackend> CreateOpenAlBackend(const AudioSettings& settings, std::string& error);

}  // namespace engine::detail
