/*
 * Chooses which tutorial scene to load and records progress as a position in _levelInfos. Both
 * load methods add one to a level index and pass it to LoadLevelAt, which picks a level, the story
 * or an error. OnLevelComplete turns a level into its position, raises the saved value and shows
 * the panel. The order of the list therefore gives saved progress its meaning: reordering it
 * changes which levels count as done.
 */
#include "game/modes/tutorial/TutorialManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "game/core/save/PlayerData.h"
#include "game/core/scenes/GameFlowManager.h"
#include "game/core/ui/UIManager.h"
#include "game/modes/story/StoryManager.h"
#include "game/modes/tutorial/SandboxTutorialLevelCompletePanel.h"
#include "game/services/analytics/CustomAnalyticsService.h"

namespace Debug = engine::Debug;

engine::Ref<TutorialManager> TutorialManager::Instance;

ENGINE_REGISTER(TutorialManager, "TutorialManager") {
    r.Field("_levelInfos", &TutorialManager::_levelInfos);
    r.Handler("LoadSandboxTutorialMode", &TutorialManager::LoadSandboxTutorialMode);
    r.Handler("LoadNextSandboxTutorialLevel", &TutorialManager::LoadNextSandboxTutorialLevel);
    r.Handler("OnLevelComplete", &TutorialManager::OnLevelComplete);
}

ENGINE_ON_TEST_RESET() {
    TutorialManager::Instance.reset();
}

void TutorialManager::Awake() {
    Instance = engine::Ref<TutorialManager>(this);
}

bool TutorialManager::IsSandboxTutorialComplete() const {
    // With three levels the tutorial is complete from a saved value of 2. An empty list compares
    // against -1, so a saved -1 already counts as complete.
    return PlayerData::LastCompleteSandboxTutorialLevel() >= LevelCount() - 1;
}

void TutorialManager::LoadSandboxTutorialMode() {
    // Widened before adding, so that the largest int does not overflow. A saved -1 gives position
    // 0, the first level.
    LoadLevelAt((long long)PlayerData::LastCompleteSandboxTutorialLevel() + 1);
}

void TutorialManager::LoadNextSandboxTutorialLevel(int currentLevelIndex) {
    LoadLevelAt((long long)currentLevelIndex + 1);
}

int TutorialManager::GetLevelIndex(const TutorialLevelInfo* levelInfo) const {
    // Without this check a null argument would match an empty entry in the list and return its
    // position.
    if (!levelInfo) return -1;
    for (size_t i = 0; i < _levelInfos.size(); ++i)
        if (_levelInfos[i].get() == levelInfo) return int(i);
    return -1;
}

void TutorialManager::LoadLevelAt(long long position) {
    if (position < 0) {
        // Only a damaged saved value or caller gets here; the tutorial starts from its beginning.
        Debug::LogWarning("TutorialManager: tutorial level position {} is below 0; loading the first level",
                          position);
        position = 0;
    }
    // Tested after the correction above, so an empty list goes to the story even from position 0.
    // With three levels, position 3 is the first that does.
    if (position >= LevelCount()) {
        if (StoryManager* story = StoryManager::Instance.get())
            story->LoadStoryMode();
        else
            Debug::LogError(
                "TutorialManager: the tutorial is over but there is no StoryManager to go on with");
        return;
    }
    const TutorialLevelInfo* level = _levelInfos[size_t(position)].get();
    if (!level) {
        Debug::LogError("TutorialManager: tutorial level {} in _levelInfos is missing; nothing is loaded",
                        position);
        return;
    }
    // Checked before the analytics call, so that a play is reported only for a scene that exists.
    if (!engine::SceneManager::Exists(level->SceneName())) {
        Debug::LogError("TutorialManager: tutorial level {} names scene '{}', which is not in the content",
                        position, level->SceneName());
        return;
    }
    CustomAnalyticsService::SendPlayTutorial(level->SceneName());
    GameFlowManager::LoadScene(level->SceneName());
}

void TutorialManager::OnLevelComplete(TutorialLevelInfo* levelInfo) {
    const int index = GetLevelIndex(levelInfo);
    // Replaying level 0 with 2 saved keeps 2, while finishing level 3 writes 3. An unlisted level
    // has index -1 and leaves a saved value of -1 or more alone.
    if (PlayerData::LastCompleteSandboxTutorialLevel() < index)
        PlayerData::SetLastCompleteSandboxTutorialLevel(index);

    // Progress is saved before the UI is touched, so a missing UIManager does not lose it.
    UIManager* ui = UIManager::Instance.operator->();
    // The panel gets its data before it is shown, so that it does not open with the previous
    // level's row.
    ui->GetPanel<SandboxTutorialLevelCompletePanel>()->UpdateVisualizationData(_levelInfos, index);
    ui->ShowPanel<SandboxTutorialLevelCompletePanel>();
    Debug::Log("Tutorial Level Completed | {}", levelInfo ? levelInfo->name() : std::string("null"));
}
