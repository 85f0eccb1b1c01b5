#include "game/modes/story/StoryLevelInfo.h"

#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/core/StaticReset.h"

ENGINE_REGISTER(StoryLevelInfo, "StoryLevelInfo") {
    r.Field("_index", &StoryLevelInfo::_index);
    r.Field("_icon", &StoryLevelInfo::_icon);
    r.Field("_sceneName", &StoryLevelInfo::_sceneName);
}

namespace {

std::vector<engine::Ref<StoryLevelInfo>>& Loaded() {
    static std::vector<engine::Ref<StoryLevelInfo>> loaded;
    return loaded;
}

}  // namespace

ENGINE_ON_TEST_RESET() {
    Loaded().clear();
}

void StoryLevelInfo::OnLoaded() {
    std::erase_if(Loaded(), [](const engine::Ref<StoryLevelInfo>& level) { return !level; });
    Loaded().emplace_back(this);
}

// A level whose scene is not in the content could never be played (asking for it changes nothing), and a
// negative index could never be saved as progress.
ENGINE_CONTENT_RULE() {
    for (const engine::Ref<StoryLevelInfo>& ref : Loaded()) {
        const StoryLevelInfo* level = ref.get();
        if (!level) continue;
        if (!engine::ContentDatabase::HasScene(level->SceneName()))
            errors.push_back({"StoryLevelInfo '" + level->name() + "'", "_sceneName",
                              "no scene named '" + level->SceneName() + "' in the content"});
        if (level->Index() < 0)
            errors.push_back(
                {"StoryLevelInfo '" + level->name() + "'", "_index", "the index must not be negative"});
    }
}
