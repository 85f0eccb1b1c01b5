#pragma once
// The mixer: a small tree of groups under Master. Every voice is routed to one group; a group's
// volume, in decibels, multiplies the gain of every voice routed to it or to any group below it.
// Volumes are reached by exposed parameter names ("MasterVolume" is exposed from the start), which is
// how settings screens and content address them. -80 dB and below is silence; the top is +20 dB.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MixerGroupId {
    std::int16_t index = 0;
    friend bool operator==(MixerGroupId, MixerGroupId) = default;
};

// 0 for -80 dB and below, otherwise 10^(dB / 20).
float DecibelsToGain(float decibels);

class AudioMixer {
  public:
    static constexpr MixerGroupId kMaster{0};
    static constexpr float kSilentDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    AudioMixer();

    // Adds a group below `parent`. Names are unique: adding an existing name returns that group;
    // an unknown parent logs an error and returns nothing.
    std::optional<MixerGroupId> AddGroup(std::string_view name, MixerGroupId parent = kMaster);
    std::optional<MixerGroupId> FindGroup(std::string_view name) const;
    bool IsValid(MixerGroupId group) const;
    int groupCount() const { return static_cast<int>(groups_.size()); }
    const std::string& groupName(MixerGroupId group) const;
    MixerGroupId parent(MixerGroupId group) const;

    // Makes `group`'s volume reachable as `parameter`. False (logged) for an unknown group or a
    // parameter name already exposed for another group.
    bool ExposeVolume(std::string_view parameter, MixerGroupId group);
    // Sets an exposed volume in decibels (clamped to [-80, +20]). False for an unknown name.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    void SetVolumeDb(MixerGroupId group, float decibels);
    float volumeDb(MixerGroupId group) const;
    // The group's linear gain times that of every group above it.
    float EffectiveGain(MixerGroupId group) const;

    // Back to Master alone at 0 dB with "MasterVolume" exposed.
    void Reset();
    // Changes with every volume or tree change, so voices know when to recompute their gains.
    std::uint32_t version() const { return version_; }
    // Unique to this mixer's tree: a new mixer or a Reset gets a new one, so whoever added groups
    // can tell that they are gone and add them again.
    std::uint32_t treeId() const { return treeId_; }

  private:
    struct Group {
        std::string name;
        MixerGroupId parent;
        float volumeDb = 0.0f;
        float effectiveGain = 1.0f;
    };
    struct Parameter {
        std::string name;
        MixerGroupId group;
    };

    void Recompute();

    std::vector<Group> groups_;
    std::vector<Parameter> parameters_;
    std::uint32_t version_ = 0;
    std::uint32_t treeId_ = 0;
};

}  // namespace engine
