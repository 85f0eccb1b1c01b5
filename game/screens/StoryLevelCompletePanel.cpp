/*
 * Shows the panel, asks for a banner if there is an ads manager, and then draws the story's
 * progress from the index given to Init.
 */
#include "game/screens/StoryLevelCompletePanel.h"

#include "game/services/ads/AdsManager.h"

ENGINE_REGISTER(StoryLevelCompletePanel, "StoryLevelCompletePanel") {
    r.Field("missionProgressUIs", &StoryLevelCompletePanel::missionProgressUIs);
    r.Handler("Init", &StoryLevelCompletePanel::Init);
}

void StoryLevelCompletePanel::Show() {
    PanelUI::Show();
    if (AdsManager* ads = AdsManager::Instance.get())
        ads->ShowBanner(engine::sdk::BannerPosition::BottomLeft);
    MarkProgress(_levelIndex);
}

void StoryLevelCompletePanel::MarkProgress(int levelIndex) {
    for (size_t i = 0; i < missionProgressUIs.size(); ++i) {
        MissionProgressUI* mark = missionProgressUIs[i].get();
        // A missing mark is skipped but keeps its position, so the later ones still match their
        // levels.
        if (!mark) continue;
        const int index = int(i);
        // With five marks and levelIndex 2, marks 0 and 1 become complete, 2 complete and current,
        // 3 and 4 closed.
        if (index > levelIndex) {
            mark->MarkAsClosed();
        } else {
            mark->MarkAsComplete();
            if (index == levelIndex) mark->MarkAsCurrent();
        }
    }
}
