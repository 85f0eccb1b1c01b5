/*
 * Shows the result of a finished sandbox tutorial level and leads on to the next. The caller first
 * hands over the levels and the completed index, then calls Show, which paints the slots from that
 * stored data; the continue button later passes the same index to TutorialManager.
 */
#include "game/modes/tutorial/SandboxTutorialLevelCompletePanel.h"

#include "engine/log/Debug.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/services/ads/AdsManager.h"

ENGINE_REGISTER(SandboxTutorialLevelCompletePanel, "SandboxTutorialLevelCompletePanel") {
    r.Field("_continueButton", &SandboxTutorialLevelCompletePanel::_continueButton);
    r.Field("missionProgressUIs", &SandboxTutorialLevelCompletePanel::missionProgressUIs);
}

void SandboxTutorialLevelCompletePanel::Start() {
    if (engine::Button* button = _continueButton.get())
        button->onClick.AddListener(this, &SandboxTutorialLevelCompletePanel::OnContinue);
    else
        engine::Debug::LogError("SandboxTutorialLevelCompletePanel '{}': _continueButton is missing",
                                gameObject()->name());
}

// Only stores the data: a panel already on screen keeps its old slots until Show runs again.
void SandboxTutorialLevelCompletePanel::UpdateVisualizationData(
    const std::vector<engine::Ref<TutorialLevelInfo>>& levelsInfo, int completedLevelIndex) {
    _levelsInfo = levelsInfo;
    _completedLevelIndex = completedLevelIndex;
}

void SandboxTutorialLevelCompletePanel::Show() {
    PanelUI::Show();
    RefreshSlots();
    // Ads are optional; without a manager the panel still opens, just with no banner.
    if (AdsManager* ads = AdsManager::Instance.get())
        ads->ShowBanner(engine::sdk::BannerPosition::BottomLeft);
}

void SandboxTutorialLevelCompletePanel::RefreshSlots() {
    for (size_t i = 0; i < missionProgressUIs.size(); ++i) {
        LevelProgressSlotUI* slot = missionProgressUIs[i].get();
        if (!slot) continue;
        // A slot beyond the list of levels has no picture to show; it is still marked like the others.
        if (i < _levelsInfo.size())
            if (const TutorialLevelInfo* level = _levelsInfo[i].get())
                slot->UpdateImage(level->Icon(), level->GetBgColor());
        // The signed copy matters: against a size_t, the initial -1 would turn into a huge number
        // and no slot would count as closed.
        const int index = int(i);
        // With four slots and completed index 1, slots 0 and 1 are complete, 1 is also current,
        // and 2 and 3 are closed. With -1 all four are closed.
        if (index > _completedLevelIndex) {
            slot->MarkAsClosed();
        } else {
            slot->MarkAsComplete();
            if (index == _completedLevelIndex) slot->MarkAsCurrent();
        }
    }
}

// Passes the completed index unchanged; choosing what follows is left to the manager.
void SandboxTutorialLevelCompletePanel::OnContinue() {
    TutorialManager::Instance->LoadNextSandboxTutorialLevel(_completedLevelIndex);
}
