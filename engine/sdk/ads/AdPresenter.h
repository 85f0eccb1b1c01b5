#pragma once
// What the local ads provider asks of the screen. The UI layer implements it with a full-screen
// placeholder on the canvas; HeadlessAdPresenter lets tests play the player's part.

#include <string>

#include "engine/sdk/ads/AdTypes.h"

namespace engine::sdk {

struct FullScreenAd {
    AdType type = AdType::Interstitial;
    std::string unitId;
};

// The player's answers to a full-screen ad, called by the presenter on the main thread.
class FullScreenAdControls {
  public:
    virtual ~FullScreenAdControls() = default;
    virtual void WatchedToEnd() = 0;  // a rewarded ad ran to its end: the reward is earned
    virtual void Skip() = 0;          // the player left a rewarded ad before its end
    virtual void Close() = 0;         // the close button (an unfinished rewarded ad counts as skipped)
};

class AdPresenter {
  public:
    virtual ~AdPresenter() = default;
    // Covers the screen with the placeholder; a rewarded ad shows its skip button and runs its own
    // countdown, then calls controls.WatchedToEnd(). `controls` stays valid until HideFullScreen.
    virtual void ShowFullScreen(const FullScreenAd& ad, FullScreenAdControls& controls) = 0;
    // The ad may now be closed: at once for an interstitial, after the end for a rewarded ad.
    virtual void ShowCloseButton() = 0;
    virtual void HideFullScreen() = 0;
    virtual void ShowBannerStrip(int bannerId, BannerPosition position) = 0;
    virtual void HideBannerStrip(int bannerId) = 0;
};

}  // namespace engine::sdk
