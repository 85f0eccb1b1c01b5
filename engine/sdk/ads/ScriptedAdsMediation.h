#pragma once
// Test double of the ads-mediation SDK for the game's own tests: it records every call, answers
// readiness as scripted, and sends exactly the events a test asks for, in later frames like the SDK.

#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/ads/AdsMediation.h"

namespace engine::sdk {

class ScriptedAdsMediation : public AdsMediation {
  public:
    ScriptedAdsMediation();

    void Initialize(AdsInitOptions options, std::function<void()> onInitialized) override;
    bool isInitialized() const override;
    AdConsentStatus consentStatus() const override;
    void SetCallbacks(AdsCallbacks callbacks) override;
    bool IsInterstitialReady() const override;
    bool IsRewardedReady() const override;
    void ShowInterstitial() override;
    void ShowRewarded() override;
    std::shared_ptr<BannerView> CreateBanner() override;

    // Script.
    void SetInterstitialReady(bool ready);
    void SetRewardedReady(bool ready);
    void SetConsent(AdConsentStatus consent);
    void SetBannersAvailable(bool available);

    // Events, each delivered in a later frame in the order emitted. EmitInitialized also marks the SDK
    // started and calls the initialisation callback.
    void EmitInitialized();
    void EmitInterstitialLoaded();
    void EmitInterstitialShown();
    void EmitInterstitialFailedToShow(std::string error);
    void EmitInterstitialClosed();
    void EmitInterstitialImpression(AdImpression impression);
    void EmitRewardedLoaded();
    void EmitRewardedShown();
    void EmitRewardedFailedToShow(std::string error);
    void EmitRewardedCompleted();
    void EmitRewardedImpression(AdImpression impression);
    void EmitRewardedClosed();

    // Every call the game made, in order: "Initialize app-id [data_processing_options=LDU]",
    // "ShowRewarded", "CreateBanner -> 1", "banner 1 SetPosition top_center", "banner 1 Activate", ...
    const std::vector<std::string>& calls() const;
    int activeBannerCount() const;
    const AdsInitOptions& initOptions() const;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace engine::sdk
