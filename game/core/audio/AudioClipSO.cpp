#include "game/core/audio/AudioClipSO.h"

#include <string>
#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/core/StaticReset.h"

ENGINE_REGISTER(AudioClipSO, "AudioClipSO") {
    r.Field("_playersLimit", &AudioClipSO::_playersLimit);
    r.Field("_clip", &AudioClipSO::_clip);
    r.Field("_loop", &AudioClipSO::_loop);
    r.Field("_group", &AudioClipSO::_group);
    r.Field("_volume", &AudioClipSO::_volume);
}

namespace {
// The sound assets of the loaded content, for the content check below.
std::vector<engine::Ref<AudioClipSO>>& Loaded() {
    static std::vector<engine::Ref<AudioClipSO>> loaded;
    return loaded;
}
}  // namespace

ENGINE_ON_TEST_RESET() {
    Loaded().clear();
}

void AudioClipSO::OnLoaded() {
    std::erase_if(Loaded(), [](const engine::Ref<AudioClipSO>& sound) { return !sound; });
    Loaded().emplace_back(this);
}

// A sound asset without a clip could never be heard; a volume outside [0, 1] is a typing error. Assets
// know only their file's stem, so that is what the error names.
ENGINE_CONTENT_RULE() {
    for (const engine::Ref<AudioClipSO>& ref : Loaded()) {
        const AudioClipSO* sound = ref.get();
        if (!sound) continue;
        const std::string where = "AudioClipSO '" + sound->name() + "'";
        if (!sound->Clip()) errors.push_back({where, "_clip", "the sound has no clip"});
        if (sound->Volume() < 0 || sound->Volume() > 1)
            errors.push_back({where, "_volume", "the volume must be within [0, 1]"});
    }
}
