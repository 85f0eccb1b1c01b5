#pragma once
// The local ads provider's presenter for a real screen: draws its full-screen ads and banner strips on
// an AdOverlay canvas, made on first use (and again if something destroyed it).
//
//   auto ads = std::make_unique<LocalAdsProvider>(std::make_shared<CanvasAdPresenter>());

#include "engine/core/Ref.h"
#include "engine/sdk/ads/AdPresenter.h"
#include "engine/sdk/adsui/AdOverlay.h"

namespace engine::sdk {

struct CanvasAdPresenterSettings {
    int sortingOrder = AdOverlay::kDefaultSortingOrder;
    float rewardedSeconds = 5;  // countdown of a rewarded ad, real time
};

class CanvasAdPresenter : public AdPresenter {
  public:
    explicit CanvasAdPresenter(CanvasAdPresenterSettings settings = {}) : settings_(settings) {}
    ~CanvasAdPresenter() override;
    CanvasAdPresenter(const CanvasAdPresenter&) = delete;
    CanvasAdPresenter& operator=(const CanvasAdPresenter&) = delete;

    void ShowFullScreen(const FullScreenAd& ad, FullScreenAdControls& controls) override;
    void ShowCloseButton() override;
    void HideFullScreen() override;
    void ShowBannerStrip(int bannerId, BannerPosition position) override;
    void HideBannerStrip(int bannerId) override;

    // The overlay drawn on, or null before the first ad or banner.
    AdOverlay* overlay() const { return overlay_.get(); }

  private:
    AdOverlay& EnsureOverlay();

    CanvasAdPresenterSettings settings_;
    Ref<AdOverlay> overlay_;
};

}  // namespace engine::sdk
