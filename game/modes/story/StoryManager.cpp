/*
 * Turns saved progress into the next scene to load, and a completed level into new progress. The
 * public load methods each work out a position in _levelInfos and leave the checks to LoadLevelAt,
 * which loads a scene, falls back to the sandbox or logs an error. OnLevelComplete closes the
 * circle by saving the index that LoadStoryMode later adds one to, which is why index and position
 * must agree.
 */
#include "game/modes/story/StoryManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "game/core/save/PlayerData.h"
#include "game/core/scenes/GameFlowManager.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/StoryLevelCompletePanel.h"
#include "game/services/analytics/CustomAnalyticsService.h"

namespace Debug = engine::Debug;

engine::Ref<StoryManager> StoryManager::Instance;

ENGINE_REGISTER(StoryManager, "StoryManager") {
    r.Field("_levelInfos", &StoryManager::_levelInfos);
    r.Handler("LoadStoryMode", &StoryManager::LoadStoryMode);
    r.Handler("LoadNextStoryLevel", &StoryManager::LoadNextStoryLevel);
    r.Handler("LoadFirstStoryLevel", &StoryManager::LoadFirstStoryLevel);
    r.Handler("OnLevelComplete", &StoryManager::OnLevelComplete);
}

ENGINE_ON_TEST_RESET() {
    StoryManager::Instance.reset();
}

void StoryManager::Awake() {
    // Set before the list is checked, so faulty entries are logged but do not keep the manager
    // from being found.
    Instance = engine::Ref<StoryManager>(this);
    // Progress is saved as a level's index and read back as a position: say so at once when they differ.
    for (int i = 0; i < LevelCount(); ++i) {
        const StoryLevelInfo* level = _levelInfos[size_t(i)].get();
        if (!level)
            Debug::LogError("StoryManager: story level {} in _levelInfos is missing", i);
        else if (level->Index() != i)
            Debug::LogError("StoryManager: story level '{}' at position {} has _index {}", level->name(), i,
                            level->Index());
    }
}

bool StoryManager::IsStoryComplete() const {
    // With 10 levels a saved 9 counts as complete and 8 does not.
    return PlayerData::LastCompleteStoryLevel() >= LevelCount() - 1;
}

void StoryManager::LoadStoryMode() {
    // The sum is made in long long because adding 1 to the largest int would overflow; 2147483647
    // gives 2147483648, which is past the end and leads to the sandbox. A saved -1 gives position
    // 0, the first level.
    LoadLevelAt((long long)PlayerData::LastCompleteStoryLevel() + 1);
}

void StoryManager::LoadNextStoryLevel(int currentLevelIndex) {
    LoadLevelAt((long long)currentLevelIndex + 1);
}

void StoryManager::LoadFirstStoryLevel() {
    // Only logs: the call below still runs, and with an empty list position 0 is already past the
    // end, so the sandbox loads.
    if (_levelInfos.empty()) Debug::LogError("StoryManager: there are no story levels to start");
    LoadLevelAt(0);
}

void StoryManager::LoadLevelAt(long long position) {
    if (position < 0) {
        // Only a damaged saved value or caller gets here; the story starts from its beginning.
        Debug::LogWarning("StoryManager: story level position {} is below 0; loading the first level",
                          position);
        position = 0;
    }
    // This test must follow the correction above and come before the list is indexed.
    if (position >= LevelCount()) {
        GameFlowManager::LoadDefaultSandbox();
        return;
    }
    const StoryLevelInfo* level = _levelInfos[size_t(position)].get();
    if (!level) {
        Debug::LogError("StoryManager: story level {} in _levelInfos is missing; nothing is loaded",
                        position);
        return;
    }
    // A bad scene name stops here, before analytics is told of a level that would not load.
    if (!engine::SceneManager::Exists(level->SceneName())) {
        Debug::LogError("StoryManager: story level {} names scene '{}', which is not in the content",
                        position, level->SceneName());
        return;
    }
    CustomAnalyticsService::SendPlayStory(level->SceneName());
    GameFlowManager::LoadScene(level->SceneName());
}

void StoryManager::OnLevelComplete(StoryLevelInfo* levelInfo) {
    if (!levelInfo) {
        Debug::LogError(
            "StoryManager: a story level completed without its level info; progress is unchanged");
        return;
    }
    const int index = levelInfo->Index();
    // Progress moves only upwards: with 5 saved, completing level 3 changes nothing and completing
    // level 6 saves 6.
    if (index < 0 || index >= LevelCount())
        Debug::LogError(
            "StoryManager: completed story level '{}' has _index {}, outside the {} levels; progress "
            "stays at {}",
            levelInfo->name(), index, LevelCount(), PlayerData::LastCompleteStoryLevel());
    else if (PlayerData::LastCompleteStoryLevel() < index)
        PlayerData::SetLastCompleteStoryLevel(index);

    UIManager* ui = UIManager::Instance.operator->();
    // The panel gets its index before it is shown. This part also runs for an index outside the
    // list; only a missing level info skips it.
    ui->GetPanel<StoryLevelCompletePanel>()->Init(index);
    ui->ShowPanel<StoryLevelCompletePanel>();
}
