#pragma once
// The game's own ads-mediation stand-in: it "loads" placeholder ads, shows them through an AdPresenter
// and reports the SDK's events on the main thread in later frames. Fill, failures and consent are
// settings, so every path of the game's ad code can be played.
//
// Full-screen flow (one ad at a time):
//   show -> shown, impression -> [rewarded: watched to end -> completed] -> close -> closed
//   rewarded skipped -> closed (no completed); show failure or no ad -> failed to show (message)
// After an ad closes or fails, the next one of its kind starts loading.

#include <memory>
#include <string>

#include "engine/sdk/ads/AdPresenter.h"
#include "engine/sdk/ads/AdsMediation.h"

namespace engine::sdk {

struct LocalAdsSettings {
    bool interstitialFill = true;
    bool rewardedFill = true;
    bool bannerFill = true;
    std::string showFailure;  // when set, every show fails with this message
    AdConsentStatus consent = AdConsentStatus::Undetermined;
    int loadFrames = 1;  // frames a load takes, counted in main-thread flushes
    double revenue = 0.0005;
    AdPricePrecision precision = AdPricePrecision::Estimated;
    bool autoLoad = true;  // load both kinds at start-up and again after each show
};

class LocalAdsProvider : public AdsMediation {
  public:
    LocalAdsProvider(std::shared_ptr<AdPresenter> presenter, LocalAdsSettings settings = {});
    ~LocalAdsProvider() override;

    void Initialize(AdsInitOptions options, std::function<void()> onInitialized) override;
    bool isInitialized() const override;
    AdConsentStatus consentStatus() const override;
    void SetCallbacks(AdsCallbacks callbacks) override;
    bool IsInterstitialReady() const override;
    bool IsRewardedReady() const override;
    void ShowInterstitial() override;
    void ShowRewarded() override;
    std::shared_ptr<BannerView> CreateBanner() override;

    // Starts loading one ad of the kind unless one is ready or loading (no fill: nothing arrives).
    void LoadInterstitial();
    void LoadRewarded();

    // Scripting: turning fill back on starts a load.
    void SetFill(AdType type, bool fill);
    void SetShowFailure(std::string message);
    void SetConsent(AdConsentStatus consent);
    const LocalAdsSettings& settings() const;

    struct Core;

  private:
    std::shared_ptr<Core> core_;
};

}  // namespace engine::sdk
