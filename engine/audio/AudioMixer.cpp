/*
 * Keeps a tree of volume groups in a flat vector, with Master at index 0 and parents before their
 * children. Each group caches its own gain multiplied by those of its ancestors, so EffectiveGain
 * is a plain lookup. Exposed parameters are names that lead SetFloat and GetFloat to a group's
 * decibels. Changes to groups raise version_, which the audio engine compares to see when gains
 * must be pushed again.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Debug.h"

namespace engine {

namespace {
std::uint32_t g_nextTreeId = 0;
}  // namespace

// 0 dB gives 1 and -20 dB gives 0.1. The negated comparison also sends NaN to silence.
float DecibelsToGain(float decibels) {
    if (!(decibels > AudioMixer::kSilentDb)) return 0.0f;
    return std::pow(10.0f, std::min(decibels, AudioMixer::kMaxDb) / 20.0f);
}

AudioMixer::AudioMixer() {
    Reset();
}

void AudioMixer::Reset() {
    groups_.clear();
    parameters_.clear();
    groups_.push_back({"Master", kMaster, 0.0f, 1.0f});
    parameters_.push_back({"MasterVolume", kMaster});
    // Counts on through a reset instead of restarting, so whoever remembers the old version
    // notices the change.
    ++version_;
    treeId_ = ++g_nextTreeId;
}

std::optional<MixerGroupId> AudioMixer::AddGroup(std::string_view name, MixerGroupId parent) {
    // A known name returns the existing group, even when `parent` differs from the one it has.
    if (auto existing = FindGroup(name)) return existing;
    if (!IsValid(parent)) {
        Debug::LogError("audio mixer: group '{}' has an unknown parent group {}", name, parent.index);
        return std::nullopt;
    }
    // Ids are 16-bit signed indexes, so this keeps every index representable.
    if (groups_.size() >= static_cast<size_t>(std::numeric_limits<std::int16_t>::max())) {
        Debug::LogError("audio mixer: too many groups, cannot add '{}'", name);
        return std::nullopt;
    }
    const MixerGroupId id{static_cast<std::int16_t>(groups_.size())};
    // A new group starts at 0 dB, a gain of 1, so its effective gain is simply its parent's.
    groups_.push_back(
        {std::string(name), parent, 0.0f, groups_[static_cast<size_t>(parent.index)].effectiveGain});
    ++version_;
    return id;
}

std::optional<MixerGroupId> AudioMixer::FindGroup(std::string_view name) const {
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return MixerGroupId{static_cast<std::int16_t>(i)};
    return std::nullopt;
}

bool AudioMixer::IsValid(MixerGroupId group) const {
    return group.index >= 0 && static_cast<size_t>(group.index) < groups_.size();
}

const std::string& AudioMixer::groupName(MixerGroupId group) const {
    return groups_[static_cast<size_t>(IsValid(group) ? group.index : 0)].name;
}

MixerGroupId AudioMixer::parent(MixerGroupId group) const {
    return IsValid(group) ? groups_[static_cast<size_t>(group.index)].parent : kMaster;
}

bool AudioMixer::ExposeVolume(std::string_view parameter, MixerGroupId group) {
    if (!IsValid(group)) {
        Debug::LogError("audio mixer: cannot expose '{}': unknown group {}", parameter, group.index);
        return false;
    }
    for (const Parameter& p : parameters_) {
        if (p.name != parameter) continue;
        // Exposing the same pair again succeeds; only pointing the name at a different group is an
        // error.
        if (p.group == group) return true;
        Debug::LogError("audio mixer: parameter '{}' is already exposed for group '{}'", parameter,
                        groupName(p.group));
        return false;
    }
    parameters_.push_back({std::string(parameter), group});
    return true;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    for (const Parameter& p : parameters_) {
        if (p.name == parameter) {
            SetVolumeDb(p.group, decibels);
            return true;
        }
    }
    Debug::LogWarning("audio mixer: no exposed parameter '{}'", parameter);
    return false;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    for (const Parameter& p : parameters_)
        if (p.name == parameter) return volumeDb(p.group);
    return std::nullopt;
}

void AudioMixer::SetVolumeDb(MixerGroupId group, float decibels) {
    if (!IsValid(group)) return;
    // std::clamp would pass NaN through, and it would then be stored and returned by volumeDb.
    if (std::isnan(decibels)) decibels = kSilentDb;
    groups_[static_cast<size_t>(group.index)].volumeDb = std::clamp(decibels, kSilentDb, kMaxDb);
    Recompute();
}

float AudioMixer::volumeDb(MixerGroupId group) const {
    return IsValid(group) ? groups_[static_cast<size_t>(group.index)].volumeDb : 0.0f;
}

float AudioMixer::EffectiveGain(MixerGroupId group) const {
    // An unknown group plays at gain 1, without even Master's volume.
    return IsValid(group) ? groups_[static_cast<size_t>(group.index)].effectiveGain : 1.0f;
}

void AudioMixer::Recompute() {
    // Parents are always added before their children, so one pass in order suffices.
    for (size_t i = 0; i < groups_.size(); ++i) {
        Group& g = groups_[i];
        const float own = DecibelsToGain(g.volumeDb);
        // Master is its own parent, so it takes its own gain alone. With Master and a child both
        // at -20 dB, the child gets 0.1 × 0.1 = 0.01.
        g.effectiveGain = i == 0 ? own : own * groups_[static_cast<size_t>(g.parent.index)].effectiveGain;
    }
    ++version_;
}

}  // namespace engine
