#pragma once
// The story: its levels in play order, which one to load from the saved progress, and what completing one
// records. Progress is the saved index of the highest level completed (PlayerData), nothing else.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/modes/story/StoryLevelInfo.h"

class StoryManager : public engine::Behaviour {
    ENGINE_CLASS(StoryManager, engine::Behaviour)

  public:
    static engine::Ref<StoryManager> Instance;

    // Content, in play order.
    std::vector<engine::Ref<StoryLevelInfo>> _levelInfos;

    int LevelCount() const { return int(_levelInfos.size()); }
    bool IsStoryComplete() const;

    // The level after the last completed one, or the default sandbox once the story is done.
    void LoadStoryMode();
    // The level after `currentLevelIndex`, or the default sandbox after the last one.
    void LoadNextStoryLevel(int currentLevelIndex);
    void LoadFirstStoryLevel();
    // Raises the saved progress to the level's index (never lowers it), then shows the level-complete
    // panel. An index outside the list is reported and leaves the progress as it was.
    void OnLevelComplete(StoryLevelInfo* levelInfo);

  protected:
    void Awake() override;

  private:
    // Loads the level at `position`; past the end, the default sandbox.
    void LoadLevelAt(long long position);
};
