#pragma once
// The screen that closes a story level: the player's way through the story as a row of marks, one per
// level (done, current, still closed), with a banner at the bottom left. The banner stays up into the
// next scene until another screen hides banners.

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/ui/PanelUI.h"
#include "game/screens/MissionProgressUI.h"

class StoryLevelCompletePanel : public PanelUI {
    ENGINE_CLASS(StoryLevelCompletePanel, PanelUI)

  public:
    // Content: one mark per story level, in order.
    std::vector<engine::Ref<MissionProgressUI>> missionProgressUIs;

    // The level just completed, counted from 0; set before the panel is shown.
    void Init(int levelIndex) { _levelIndex = levelIndex; }
    int LevelIndex() const { return _levelIndex; }

    void Show() override;
    // Marks before the level are done, after it closed; the level's own mark is done and current.
    void MarkProgress(int levelIndex);

  private:
    int _levelIndex = 0;
};
