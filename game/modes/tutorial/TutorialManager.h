#pragma once
// The sandbox tutorial that comes before the story: its levels in play order, which one to load from the
// saved progress, and what completing one records. After the last level the story takes over.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/modes/tutorial/TutorialLevelInfo.h"

class TutorialManager : public engine::Behaviour {
    ENGINE_CLASS(TutorialManager, engine::Behaviour)

  public:
    static engine::Ref<TutorialManager> Instance;

    // Content, in play order.
    std::vector<engine::Ref<TutorialLevelInfo>> _levelInfos;

    int LevelCount() const { return int(_levelInfos.size()); }
    bool IsSandboxTutorialComplete() const;

    // The level after the last completed one; after the last, the story.
    void LoadSandboxTutorialMode();
    // The level after `currentLevelIndex`; after the last, the story.
    void LoadNextSandboxTutorialLevel(int currentLevelIndex);
    // The level's position in the list, -1 when it is not there (or missing).
    int GetLevelIndex(const TutorialLevelInfo* levelInfo) const;
    // Raises the saved progress to the level's position (never lowers it), then shows the level-complete
    // panel with the row of levels.
    void OnLevelComplete(TutorialLevelInfo* levelInfo);

  protected:
    void Awake() override;

  private:
    void LoadLevelAt(long long position);
};
