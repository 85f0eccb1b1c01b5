/*
 * Remembers the level assets as they load and lets a content rule check that each one names an
 * existing scene. OnLoaded fills the shared list, which the rule then reads.
 */
#include "game/modes/tutorial/TutorialLevelInfo.h"

#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/core/StaticReset.h"

ENGINE_REGISTER(TutorialLevelInfo, "TutorialLevelInfo") {
    r.Field("_icon", &TutorialLevelInfo::_icon);
    r.Field("_bgColor", &TutorialLevelInfo::_bgColor);
    r.Field("_sceneName", &TutorialLevelInfo::_sceneName);
}

namespace {

// The list is created on the first call, so it exists whenever the first asset loads.
std::vector<engine::Ref<TutorialLevelInfo>>& Loaded() {
    static std::vector<engine::Ref<TutorialLevelInfo>> loaded;
    return loaded;
}

}  // namespace

ENGINE_ON_TEST_RESET() {
    Loaded().clear();
}

void TutorialLevelInfo::OnLoaded() {
    // Drops references to assets that are gone, so that repeated loading does not pile up empty
    // entries.
    std::erase_if(Loaded(), [](const engine::Ref<TutorialLevelInfo>& level) { return !level; });
    Loaded().emplace_back(this);
}

// A tutorial level whose scene is not in the content could never be played (asking for it changes nothing).
ENGINE_CONTENT_RULE() {
    for (const engine::Ref<TutorialLevelInfo>& ref : Loaded()) {
        // Assets may have gone since the last load, so an entry can be empty here.
        const TutorialLevelInfo* level = ref.get();
        if (level && !engine::ContentDatabase::HasScene(level->SceneName()))
            errors.push_back({"TutorialLevelInfo '" + level->name() + "'", "_sceneName",
                              "no scene named '" + level->SceneName() + "' in the content"});
    }
}
