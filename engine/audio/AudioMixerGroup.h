#pragma once
// A reference to one group of a mixer asset, which is how an AudioSource (or a sound's data asset)
// names where its sound goes. Content: {"mixer": {"asset": "audio/Game.asset.json"}, "group": "Sound"},
// or null for none (Master). The group name is checked against the mixer when content loads.

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioMixerAsset;

class AudioMixerGroup {
  public:
    AudioMixerGroup() = default;
    AudioMixerGroup(AudioMixerAsset* mixer, std::string name);

    // The mixer, or null when none is set or it is no longer loaded.
    AudioMixerAsset* mixer() const;
    const std::string& name() const { return name_; }
    // A group is set and its mixer is loaded.
    bool isSet() const { return mixer() != nullptr; }
    // The engine mixer's group this names, adding the mixer's groups to the engine if need be.
    // Master when none is set, or (with a warning) when the mixer has no such group.
    MixerGroupId Resolve() const;

    friend bool operator==(const AudioMixerGroup& a, const AudioMixerGroup& b) {
        return a.mixer_ == b.mixer_ && a.name_ == b.name_;
    }

  private:
    friend struct FieldTraits<AudioMixerGroup>;

    Ref<AudioMixerAsset> mixer_;
    std::string name_;
};

template <>
struct FieldTraits<AudioMixerGroup> {
    static std::string Name() { return "AudioMixerGroup"; }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx);
    static void Copy(void* dst, const void* src, CloneContext& ctx);
};

}  // namespace engine
