/*
 * Gives panels null-checked access to the UI and ads managers, so a missing manager never stops
 * the caller.
 */
#include "game/screens/PanelWiring.h"

#include "game/core/ui/UIManager.h"
#include "game/screens/PausePanel.h"
#include "game/services/ads/AdsManager.h"

namespace screens {

void ShowPausePanel() {
    if (UIManager* ui = UIManager::Instance.get())
        ui->ShowPanel<PausePanel>();
    else
        engine::Debug::LogError("No UIManager: the pause panel cannot open");
}

// Without an ads manager the requester gets no callback, so callers must not wait for an answer.
void RequestRewardedAd(IShowAd* requester, AdPlacement placement) {
    AdsManager* ads = AdsManager::Instance.get();
    if (!ads) {
        engine::Debug::LogWarning("No AdsManager: the rewarded ad for placement {} was not requested",
                                  int(placement));
        return;
    }
    ads->ShowRewardedVideo(requester, placement);
}

void HideBanner() {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->HideBanner();
}

}  // namespace screens
