#pragma once
// A mixer as content ("*.asset.json", type AudioMixerAsset): groups below Master, each with a parent
// and a starting volume, and the names under which group volumes are exposed to code:
//
//   {"type": "AudioMixerAsset",
//    "groups": [{"name": "Sound"}, {"name": "Ui", "parent": "Sound", "volume": -6}],
//    "exposedParameters": [{"name": "SoundVolume", "group": "Sound"}]}
//
// A parent is Master (the default) or a group listed before; "MasterVolume" is always exposed for
// Master. The asset adds its groups to the audio engine's one mixer when it loads, and again whenever
// the engine's mixer is new or was reset, with the volumes last set through it; groups of several
// mixer assets share that mixer, and a name used by two of them is one group.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/ScriptableObject.h"

namespace engine {

struct AudioMixerGroupInfo {
    ENGINE_RECORD(AudioMixerGroupInfo)
    std::string name;
    std::string parent = "Master";
    float volume = 0.0f;  // decibels
};

struct AudioMixerParameterInfo {
    ENGINE_RECORD(AudioMixerParameterInfo)
    std::string name;
    std::string group;
};

// The two lists are checked as they load: unique names, parents listed earlier, exposed parameters
// naming groups of the same mixer.
template <>
struct FieldTraits<std::vector<AudioMixerGroupInfo>> {
    static std::string Name() { return "list of AudioMixerGroupInfo"; }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx);
    static void Copy(void* dst, const void* src, CloneContext& ctx);
};

template <>
struct FieldTraits<std::vector<AudioMixerParameterInfo>> {
    static std::string Name() { return "list of AudioMixerParameterInfo"; }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx);
    static void Copy(void* dst, const void* src, CloneContext& ctx);
};

class AudioMixerAsset : public ScriptableObject {
    ENGINE_CLASS(AudioMixerAsset, ScriptableObject)

  public:
    static constexpr std::string_view kMaster = "Master";
    static constexpr std::string_view kMasterVolume = "MasterVolume";

    // Sets an exposed volume in decibels (clamped to [-80, +20]; -80 is silence). False, with a
    // warning, for a name the mixer does not expose.
    bool SetFloat(std::string_view parameter, float decibels);
    // The exposed volume as last set through this asset (or loaded); nothing for an unknown name.
    std::optional<float> GetFloat(std::string_view parameter) const;
    // Master or one of the listed groups.
    bool HasGroup(std::string_view name) const;
    // A reference to the group, or an unset one when there is no such group.
    AudioMixerGroup FindGroup(std::string_view name);
    // The engine mixer's id of a group of this asset, adding the groups to the engine if need be.
    std::optional<MixerGroupId> GroupId(std::string_view name);

    const std::vector<AudioMixerGroupInfo>& groups() const { return groups_; }
    const std::vector<AudioMixerParameterInfo>& exposedParameters() const { return parameters_; }

    // Adds the groups, volumes and exposed parameters to the engine's mixer (made if need be) unless
    // that mixer has them already.
    void Apply();
    // Apply for every loaded mixer asset while an engine exists (the audio frame hook calls it).
    static void ApplyLoaded();

    void OnLoaded() override;

  private:
    // 0 for Master, i + 1 for groups_[i]; -1 when unknown.
    int GroupIndex(std::string_view name) const;
    int ParameterGroup(std::string_view parameter) const;
    // The volumes as content lists them (a mixer made in code never ran OnLoaded).
    void ResetVolumes();

    std::vector<AudioMixerGroupInfo> groups_;
    std::vector<AudioMixerParameterInfo> parameters_;
    // Indexed like GroupIndex: the volumes to apply and the engine's ids once applied.
    std::vector<float> volumes_;
    std::vector<MixerGroupId> ids_;
    // Master's volume is only applied once set through this asset, so a mixer that never touches it
    // does not reset another's.
    bool masterVolumeSet_ = false;
    std::uint32_t appliedTree_ = 0;
};

}  // namespace engine
