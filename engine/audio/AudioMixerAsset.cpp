/*
 * Loads mixer content, checks it, and carries its groups, volumes and exposed names into the
 * engine's one AudioMixer. Current volumes live in the asset, so they can be set before an engine
 * exists and outlast a mixer reset: Apply replays them when the mixer's tree id differs from the
 * one last applied. volumes_ and ids_ share the numbering of GroupIndex, slot 0 for Master and
 * slot i + 1 for groups_[i], and must be indexed that way. OnLoaded records the asset so that
 * ApplyLoaded can reach it later.
 */
#include "engine/audio/AudioMixerAsset.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/content/LoadContext.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

// Mixer assets that have loaded, so a new or reset engine mixer gets their groups again.
std::vector<Ref<AudioMixerAsset>>& Loaded() {
    // Built on the first call, so code that runs during static initialisation still finds a
    // constructed list.
    static std::vector<Ref<AudioMixerAsset>> mixers;
    return mixers;
}

// NaN is tested first because std::clamp's comparisons are false for it and would let it through;
// here it becomes silence. 35 gives 20 and -200 gives -80.
float ClampDb(float decibels) {
    return std::isnan(decibels) ? AudioMixer::kSilentDb
                                : std::clamp(decibels, AudioMixer::kSilentDb, AudioMixer::kMaxDb);
}

// A value that is not a list leaves the output empty and reports a type error. The vector gets its
// full size before the loop, so elements do not move while they load.
template <class V>
void LoadList(std::vector<V>& out, const ContentValue& v, LoadContext& ctx) {
    out.clear();
    if (!v.isArray()) return detail::TypeMismatch(ctx, "a list", v);
    out.resize(v.items().size());
    for (size_t i = 0; i < v.items().size(); ++i) {
        PathScope p(ctx, i);
        FieldTraits<V>::Load(&out[i], v.items()[i], ctx);
    }
}

}  // namespace

// These strings are the keys that content files use, so renaming one breaks existing files.
ENGINE_REGISTER_RECORD(AudioMixerGroupInfo, "AudioMixerGroupInfo") {
    r.Field("name", &AudioMixerGroupInfo::name);
    r.Field("parent", &AudioMixerGroupInfo::parent);
    r.Field("volume", &AudioMixerGroupInfo::volume);
}

ENGINE_REGISTER_RECORD(AudioMixerParameterInfo, "AudioMixerParameterInfo") {
    r.Field("name", &AudioMixerParameterInfo::name);
    r.Field("group", &AudioMixerParameterInfo::group);
}

ENGINE_REGISTER(AudioMixerAsset, "AudioMixerAsset") {
    r.Field("groups", &AudioMixerAsset::groups_);
    r.Field("exposedParameters", &AudioMixerAsset::parameters_);
}

// The rules are checked only when the list itself loaded without new errors, so half-read entries
// do not cause follow-on messages. Requiring parents to come first is what lets Apply add the
// groups in one pass.
void FieldTraits<std::vector<AudioMixerGroupInfo>>::Load(void* dst, const ContentValue& v, LoadContext& ctx) {
    auto& groups = *static_cast<std::vector<AudioMixerGroupInfo>*>(dst);
    const size_t errorsBefore = ctx.errorCount();
    LoadList(groups, v, ctx);
    if (ctx.errorCount() != errorsBefore) return;
    for (size_t i = 0; i < groups.size(); ++i) {
        PathScope p(ctx, i);
        const AudioMixerGroupInfo& g = groups[i];
        // Searches the entries before i only, so a group never matches itself: it cannot be its
        // own parent, and of two equal names the second is reported.
        auto listedBefore = [&](std::string_view name) {
            return std::any_of(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(i),
                               [&](const AudioMixerGroupInfo& o) { return o.name == name; });
        };
        if (g.name.empty()) {
            PathScope n(ctx, "name");
            ctx.Error("a group needs a name");
        } else if (g.name == AudioMixerAsset::kMaster) {
            PathScope n(ctx, "name");
            ctx.Error("Master is the root of every mixer and is not listed");
        } else if (listedBefore(g.name)) {
            PathScope n(ctx, "name");
            ctx.Error("another group is already named '" + g.name + "'");
        }
        // Kept apart from the name checks above, so one group can report both a bad name and a bad
        // parent.
        if (g.parent != AudioMixerAsset::kMaster && !listedBefore(g.parent)) {
            PathScope n(ctx, "parent");
            ctx.Error("the parent '" + g.parent + "' is neither Master nor a group listed before this one");
        }
        // NaN needs its own test, since both range comparisons are false for it.
        if (std::isnan(g.volume) || g.volume < AudioMixer::kSilentDb || g.volume > AudioMixer::kMaxDb) {
            PathScope n(ctx, "volume");
            ctx.Error("the volume must be between -80 and 20 decibels");
        }
    }
}

void FieldTraits<std::vector<AudioMixerGroupInfo>>::Copy(void* dst, const void* src, CloneContext&) {
    *static_cast<std::vector<AudioMixerGroupInfo>*>(dst) =
        *static_cast<const std::vector<AudioMixerGroupInfo>*>(src);
}

// The deferred check holds references to the context and the destination list, so both must stay
// alive and in place until it runs.
void FieldTraits<std::vector<AudioMixerParameterInfo>>::Load(void* dst, const ContentValue& v,
                                                             LoadContext& ctx) {
    auto& parameters = *static_cast<std::vector<AudioMixerParameterInfo>*>(dst);
    const size_t errorsBefore = ctx.errorCount();
    LoadList(parameters, v, ctx);
    if (ctx.errorCount() != errorsBefore) return;
    // The groups may come later in the file: check them once the whole mixer is read.
    ctx.Defer([&ctx, &parameters] {
        std::string error;
        // The cast gives null both when no asset is found and when it has another type, so one
        // message covers the two cases.
        const auto* mixer = dynamic_cast<const AudioMixerAsset*>(ctx.FindAsset(ctx.file(), error));
        if (!mixer) return ctx.Error("exposed parameters belong in an AudioMixerAsset");
        for (size_t i = 0; i < parameters.size(); ++i) {
            PathScope p(ctx, i);
            const AudioMixerParameterInfo& param = parameters[i];
            const bool repeated =
                std::any_of(parameters.begin(), parameters.begin() + static_cast<std::ptrdiff_t>(i),
                            [&](const AudioMixerParameterInfo& o) { return o.name == param.name; });
            // An entry gets at most one name error. Listing MasterVolume for Master is allowed;
            // listing it for a group such as Sound is not.
            if (param.name.empty()) {
                PathScope n(ctx, "name");
                ctx.Error("an exposed parameter needs a name");
            } else if (param.name == AudioMixerAsset::kMasterVolume &&
                       param.group != AudioMixerAsset::kMaster) {
                PathScope n(ctx, "name");
                ctx.Error("MasterVolume is always Master's volume");
            } else if (repeated) {
                PathScope n(ctx, "name");
                ctx.Error("'" + param.name + "' is already exposed");
            }
            if (!mixer->HasGroup(param.group)) {
                PathScope n(ctx, "group");
                ctx.Error("the mixer has no group '" + param.group + "'");
            }
        }
    });
}

void FieldTraits<std::vector<AudioMixerParameterInfo>>::Copy(void* dst, const void* src, CloneContext&) {
    *static_cast<std::vector<AudioMixerParameterInfo>*>(dst) =
        *static_cast<const std::vector<AudioMixerParameterInfo>*>(src);
}

// With groups Sound and Ui, "Master" gives 0, "Ui" gives 2 and an unlisted name gives -1.
int AudioMixerAsset::GroupIndex(std::string_view name) const {
    if (name == kMaster) return 0;
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return static_cast<int>(i) + 1;
    return -1;
}

// Listed parameters are searched first; MasterVolume then falls back to Master, so it works
// without being listed. A parameter whose group is unknown also gives -1.
int AudioMixerAsset::ParameterGroup(std::string_view parameter) const {
    for (const AudioMixerParameterInfo& p : parameters_)
        if (p.name == parameter) return GroupIndex(p.group);
    return parameter == kMasterVolume ? 0 : -1;
}

bool AudioMixerAsset::HasGroup(std::string_view name) const {
    return GroupIndex(name) >= 0;
}

// The reference keeps the name, not an index or id, and looks the group up again when resolved.
AudioMixerGroup AudioMixerAsset::FindGroup(std::string_view name) {
    return HasGroup(name) ? AudioMixerGroup(this, std::string(name)) : AudioMixerGroup();
}

// Content has no volume for Master, so slot 0 starts at 0 dB: group volumes -6 and 30 give 0, -6,
// 20.
void AudioMixerAsset::ResetVolumes() {
    volumes_.assign(groups_.size() + 1, 0.0f);
    for (size_t i = 0; i < groups_.size(); ++i)
        volumes_[i + 1] = ClampDb(groups_[i].volume);
}

void AudioMixerAsset::OnLoaded() {
    ResetVolumes();
    appliedTree_ = 0;
    Loaded().emplace_back(this);
    if (AudioEngine::exists()) Apply();
}

// Adds parents before children, so a parent's id is already in ids_ when its child needs it: Sound
// is added under ids_[0], then Ui under ids_[1]. Volumes come from volumes_ rather than groups_,
// which brings back values set at run time.
void AudioMixerAsset::Apply() {
    if (volumes_.size() != groups_.size() + 1) ResetVolumes();
    AudioMixer& mixer = AudioEngine::Get().mixer();
    // Makes repeated calls cheap; GroupId, SetFloat and ApplyLoaded all rely on calling this
    // freely.
    if (appliedTree_ == mixer.treeId()) return;
    // A group skipped below keeps this Master id, so sounds routed to it play through Master.
    ids_.assign(groups_.size() + 1, AudioMixer::kMaster);
    if (masterVolumeSet_) mixer.SetVolumeDb(AudioMixer::kMaster, volumes_[0]);
    for (size_t i = 0; i < groups_.size(); ++i) {
        // groups_[i] itself has index i + 1, so a parent index of at most i means Master or an
        // earlier group. For the first group only 0 passes.
        const int parent = GroupIndex(groups_[i].parent);
        // Content checks forbid forward and unknown parents; a mixer made in code may still have one.
        if (parent < 0 || parent > static_cast<int>(i)) {
            Debug::LogError("audio mixer '{}': group '{}' has no parent '{}' listed before it", name(),
                            groups_[i].name, groups_[i].parent);
            continue;
        }
        if (auto id = mixer.AddGroup(groups_[i].name, ids_[static_cast<size_t>(parent)])) {
            ids_[i + 1] = *id;
            mixer.SetVolumeDb(*id, volumes_[i + 1]);
        }
    }
    // Runs after the groups because it needs their ids. The mixer refuses a name already exposed
    // for another group, but this asset's own SetFloat goes by id and does not depend on that.
    for (const AudioMixerParameterInfo& p : parameters_) {
        const int group = GroupIndex(p.group);
        if (group >= 0) mixer.ExposeVolume(p.name, ids_[static_cast<size_t>(group)]);
    }
    appliedTree_ = mixer.treeId();
}

// Entries whose asset is gone are dropped even without an engine, and before the loop dereferences
// them.
void AudioMixerAsset::ApplyLoaded() {
    auto& mixers = Loaded();
    std::erase_if(mixers, [](const Ref<AudioMixerAsset>& m) { return !m; });
    if (!AudioEngine::exists()) return;
    for (const Ref<AudioMixerAsset>& m : mixers)
        m->Apply();
}

std::optional<MixerGroupId> AudioMixerAsset::GroupId(std::string_view name) {
    const int index = GroupIndex(name);
    if (index < 0) return std::nullopt;
    // Fills ids_ for the present tree, so it must come before the lookup below.
    Apply();
    return ids_[static_cast<size_t>(index)];
}

bool AudioMixerAsset::SetFloat(std::string_view parameter, float decibels) {
    const int group = ParameterGroup(parameter);
    if (group < 0) {
        Debug::LogWarning("audio mixer '{}': no exposed parameter '{}'", name(), parameter);
        return false;
    }
    // Must precede the store: the slot may not exist yet, and Apply would otherwise refill a list
    // of the wrong size from content and lose the new value.
    if (volumes_.size() != groups_.size() + 1) ResetVolumes();
    const float db = ClampDb(decibels);
    volumes_[static_cast<size_t>(group)] = db;
    if (group == 0) masterVolumeSet_ = true;
    // Without an engine the value waits in the asset until the mixer is applied.
    if (AudioEngine::exists()) {
        // Apply comes first because it fills ids_. It returns early when the tree is current, so
        // the new volume is also sent directly.
        Apply();
        AudioEngine::Get().mixer().SetVolumeDb(ids_[static_cast<size_t>(group)], db);
    }
    return true;
}

// Answers from the asset, not the engine mixer, so a change made through another asset sharing the
// group does not show here. Before volumes_ is filled it gives what ResetVolumes would store.
std::optional<float> AudioMixerAsset::GetFloat(std::string_view parameter) const {
    const int group = ParameterGroup(parameter);
    if (group < 0) return std::nullopt;
    if (static_cast<size_t>(group) < volumes_.size()) return volumes_[static_cast<size_t>(group)];
    return group == 0 ? 0.0f : ClampDb(groups_[static_cast<size_t>(group - 1)].volume);
}

// Keeps mixers loaded by one test from being applied in the next.
ENGINE_ON_TEST_RESET() {
    Loaded().clear();
}

}  // namespace engine
