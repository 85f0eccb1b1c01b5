#pragma once
// The screen that closes a sandbox tutorial level: a row of level slots, each with its level's picture on
// its colour, marked done up to the level just completed and closed after it, that level also marked
// current; a banner at the bottom left; and a continue button to the next level (or the story).

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/ui/PanelUI.h"
#include "game/modes/tutorial/TutorialLevelInfo.h"
#include "game/screens/LevelProgressSlotUI.h"

class SandboxTutorialLevelCompletePanel : public PanelUI {
    ENGINE_CLASS(SandboxTutorialLevelCompletePanel, PanelUI)

  public:
    // Content.
    engine::Ref<engine::Button> _continueButton;
    std::vector<engine::Ref<LevelProgressSlotUI>> missionProgressUIs;

    const std::vector<engine::Ref<TutorialLevelInfo>>& LevelsInfo() const { return _levelsInfo; }
    int CompletedLevelIndex() const { return _completedLevelIndex; }

    // Kept for the next Show.
    void UpdateVisualizationData(const std::vector<engine::Ref<TutorialLevelInfo>>& levelsInfo,
                                 int completedLevelIndex);
    void Show() override;

  protected:
    void Start() override;

  private:
    void RefreshSlots();
    void OnContinue();

    std::vector<engine::Ref<TutorialLevelInfo>> _levelsInfo;
    int _completedLevelIndex = -1;
};
