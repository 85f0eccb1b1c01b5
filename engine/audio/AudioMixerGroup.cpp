/*
 * Pairs a mixer reference with a group name and turns them into an engine group id on demand. No
 * id is cached: Resolve asks the asset each time, and the asset adds its groups again if the
 * engine's mixer has changed, so the id fits the present tree. Loading reads the name at once but
 * checks it against the mixer in a deferred step.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixerAsset.h"
#include "engine/content/LoadContext.h"
#include "engine/log/Debug.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixerAsset* mixer, std::string name)
    : mixer_(mixer), name_(std::move(name)) {}

AudioMixerAsset* AudioMixerGroup::mixer() const {
    return mixer_.get();
}

MixerGroupId AudioMixerGroup::Resolve() const {
    AudioMixerAsset* mixer = mixer_.get();
    if (!mixer) return AudioMixer::kMaster;
    if (auto id = mixer->GroupId(name_)) return *id;
    Debug::LogWarning("audio mixer '{}' has no group '{}'; playing through Master", mixer->name(), name_);
    return AudioMixer::kMaster;
}

// The destination is reset first, so null or an early error leaves an unset group instead of the
// old value.
void FieldTraits<AudioMixerGroup>::Load(void* dst, const ContentValue& v, LoadContext& ctx) {
    auto* group = static_cast<AudioMixerGroup*>(dst);
    *group = AudioMixerGroup();
    if (v.isNull()) return;
    if (!v.isObject())
        return detail::TypeMismatch(
            ctx, "a mixer group {\"mixer\": {\"asset\": path}, \"group\": name} or null", v);
    // An unknown key is reported without stopping the load, so further mistakes show up in the
    // same pass.
    for (const auto& [key, value] : v.members()) {
        if (key == "mixer" || key == "group") continue;
        PathScope p(ctx, key);
        ctx.Error("unknown key in a mixer group (use mixer, group)");
    }
    const ContentValue* mixer = v.Find("mixer");
    const ContentValue* name = v.Find("group");
    if (!mixer || !name) return ctx.Error("a mixer group needs a \"mixer\" and a \"group\"");
    if (!name->isString()) {
        PathScope p(ctx, "group");
        return detail::TypeMismatch(ctx, "a group name", *name);
    }
    group->name_ = name->asString();
    {
        PathScope p(ctx, "mixer");
        FieldTraits<Ref<AudioMixerAsset>>::Load(&group->mixer_, *mixer, ctx);
    }
    // The mixer reference binds in a deferred step queued just above; this check runs after it.
    PathScope p(ctx, "group");
    // The step keeps a plain pointer to the destination, which must stay in place until it runs. A
    // mixer that did not bind is passed over here.
    ctx.Defer([&ctx, group] {
        const AudioMixerAsset* found = group->mixer_.get();
        if (found && !found->HasGroup(group->name_))
            ctx.Error("the mixer '" + found->name() + "' has no group '" + group->name_ + "'");
    });
}

void FieldTraits<AudioMixerGroup>::Copy(void* dst, const void* src, CloneContext&) {
    *static_cast<AudioMixerGroup*>(dst) = *static_cast<const AudioMixerGroup*>(src);
}

}  // namespace engine
