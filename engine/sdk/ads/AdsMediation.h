#pragma once
// The ads-mediation SDK as the game sees it: start-up, consent, interstitial and rewarded ads with
// readiness and show calls, banner views, and the SDK's events. Every event arrives on the main thread
// in a later frame, never inside the call that caused it. For a rewarded ad the completed event (the
// reward is earned) comes before the closed event; a skipped ad is closed without completing.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/ads/AdTypes.h"

namespace engine::sdk {

struct AdsCallbacks {
    std::function<void()> interstitialLoaded;
    std::function<void()> interstitialShown;
    std::function<void(const std::string& error)> interstitialFailedToShow;
    std::function<void()> interstitialClosed;
    std::function<void(const AdImpression&)> interstitialImpression;

    std::function<void()> rewardedLoaded;
    std::function<void()> rewardedShown;
    std::function<void(const std::string& error)> rewardedFailedToShow;
    std::function<void()> rewardedCompleted;
    std::function<void(const AdImpression&)> rewardedImpression;
    std::function<void()> rewardedClosed;
};

struct AdsInitOptions {
    std::string appId;
    // Network-specific options, e.g. {"data_processing_options", "LDU"}.
    std::vector<std::pair<std::string, std::string>> extras;
};

// One banner: created hidden; Activate draws it at its position, Release ends it for good.
class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual void SetPosition(BannerPosition position) = 0;
    virtual BannerPosition position() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Release() = 0;
    virtual bool isActive() const = 0;
};

class AdsMediation {
  public:
    virtual ~AdsMediation() = default;

    // Starts the SDK; `onInitialized` runs once it is ready. Ads start loading then.
    virtual void Initialize(AdsInitOptions options, std::function<void()> onInitialized) = 0;
    virtual bool isInitialized() const = 0;
    virtual AdConsentStatus consentStatus() const = 0;

    virtual void SetCallbacks(AdsCallbacks callbacks) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedReady() const = 0;
    // Without a ready ad these report "failed to show" with the reason.
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewarded() = 0;

    // A standard-size banner, or nullptr when none can be had (not started, no fill).
    virtual std::shared_ptr<BannerView> CreateBanner() = 0;
};

}  // namespace engine::sdk
