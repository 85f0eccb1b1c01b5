#pragma once
// The engine's record of one logical voice. Slots are reused; `generation` tells a handle whether the
// slot is still the voice it was given.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRolloff.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
}

namespace engine::detail {

inline constexpr std::uint32_t kNoVoice = 0xffffffffu;

enum class VoicePlayState : std::uint8_t { Stopped, Playing, Paused };

struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    Vector3 position;
    MixerGroupId group = AudioMixer::kMaster;
};

struct VoiceState {
    std::uint32_t generation = 0;  // 0: free slot
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    VoicePlayState state = VoicePlayState::Stopped;
    double time = 0.0;
    int hardware = -1;  // hardware voice slot, or -1 when virtual

    // One-shots hang off their owner in a doubly linked list, so owners stop and pause them directly.
    bool oneShot = false;
    float volumeScale = 1.0f;
    std::uint32_t owner = kNoVoice;
    std::uint32_t firstOneShot = kNoVoice;
    std::uint32_t prev = kNoVoice;
    std::uint32_t next = kNoVoice;
};

}  // namespace engine::detail
