#pragma once
// An AdPresenter with no screen: it remembers what would be drawn and lets a test (or a headless run)
// play the player: watch to the end, skip, close. With an automatic answer set, it plays that answer
// as soon as an ad appears.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/ads/AdPresenter.h"

namespace engine::sdk {

class HeadlessAdPresenter : public AdPresenter {
  public:
    enum class AutoAnswer { None, WatchAndClose, Skip, Close };

    void ShowFullScreen(const FullScreenAd& ad, FullScreenAdControls& controls) override;
    void ShowCloseButton() override;
    void HideFullScreen() override;
    void ShowBannerStrip(int bannerId, BannerPosition position) override;
    void HideBannerStrip(int bannerId) override;

    // The player's moves; each does nothing when no ad is on screen.
    void WatchToEnd();
    void Skip();
    void Close();

    void SetAutoAnswer(AutoAnswer answer) { auto_ = answer; }

    bool isShowingFullScreen() const { return controls_ != nullptr; }
    std::optional<AdType> fullScreenType() const;
    bool isCloseButtonShown() const { return closeButton_; }
    // Banner strips on screen: id -> position.
    const std::map<int, BannerPosition>& banners() const { return banners_; }
    // Every presenter call in order: "show rewarded", "close button", "hide", "banner 1 top_center", ...
    const std::vector<std::string>& history() const { return history_; }

  private:
    FullScreenAdControls* controls_ = nullptr;  // the provider's, valid until HideFullScreen
    AdType type_ = AdType::Interstitial;
    bool closeButton_ = false;
    AutoAnswer auto_ = AutoAnswer::None;
    std::map<int, BannerPosition> banners_;
    std::vector<std::string> history_;
};

}  // namespace engine::sdk
