#pragma once
// The game's one door to the ads-mediation SDK: it starts the SDK on its first frame, shows full-screen
// ads at the game's placements under switches the remote configuration sets, shows rewarded ads and
// tells the requester when the reward is earned, and shows, hides and restores the banner.
//
// At most one requester (shared by full-screen and rewarded requests) and one callback pair wait at a
// time; a new request replaces the previous one. Requesters get OnAdShown only for a rewarded ad watched
// to its end or an interstitial closed; no ad, a failure or a skipped ad give nothing.

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/sdk/ads/AdsMediation.h"
#include "game/services/ads/AdPlacement.h"
#include "game/services/ads/IShowAd.h"

class InGameAdsManager;

class AdsManager : public engine::Behaviour {
    ENGINE_CLASS(AdsManager, engine::Behaviour)

  public:
    static engine::Ref<AdsManager> Instance;

    engine::Event<> AdsLoadedEvent;
    engine::Event<> AdNotReady;

    // Content.
    int _moneyReward = 0;
    float _startAdShowDelaySec = 1;
    engine::Ref<InGameAdsManager> _inGameAdsManager;
    bool _showAppStartAd = false;
    bool _showGameSceneStartAd = true;
    bool _showAppResumeAd = false;
    bool _showMenuLoadedAd = false;
    bool _showTimerAd = true;
    float _timerAdShowDelaySec = 120;

    bool IsLoaded() const { return _isLoaded; }
    int MoneyReward() const { return _moneyReward; }
    int RewardScoreRatio() const { return _rewardScoreRatio; }
    bool IsTimerAdDisabled() const { return _isTimerAdDisabled; }
    void SetIsTimerAdDisabled(bool disabled) { _isTimerAdDisabled = disabled; }
    static bool BannerIsShown() { return _currentAdView != nullptr; }
    bool IsTimerAds() const { return _showTimerAd; }
    float TimerAdDelay() const { return _timerAdShowDelaySec; }
    bool ReadyToShowInterstitial() const;

    // Interstitials.
    void ShowInterstitial(AdPlacement adPlacement, IShowAd* requester);
    // Waits delaySec of game time, then asks for an interstitial with no requester.
    void ShowInterstitial(AdPlacement placement, float delaySec);
    void TryShowInterstitial();
    void ShowGameSceneStartInterstitial();
    void ShowStoryLevelStartInterstitial();
    void ShowMenuLoadedInterstitial();
    void ShowAppResumeInterstitial();
    void ShowTimerInterstitial();

    // Rewarded ads.
    void ShowRewardedVideo(IShowAd* requester, AdPlacement placement);
    void ShowReward(std::function<void()> complited, std::function<void()> failed);
    void ResetRewardAction();

    // Banner; the banner state is shared by every manager and outlives them.
    void ShowBanner(engine::sdk::BannerPosition position);
    void HideBanner();
    void ChangeBannerToPrevious();

    AdPlacement requestedInterstitialPlacement() const { return _requestedInterstitialPlacement; }
    AdPlacement requestedRewardedPlacement() const { return _requestedRewardedPlacement; }

  protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

  private:
    static void ClearBannerState();
    friend struct AdsManagerReset;

    void OnConfigsFetchedEvent();
    void OnSdkInitialized();
    void OnAdLoaded();
    void OnInterstitialShown();
    void OnInterstitialFailedToShow();
    void OnInterstitialClosed();
    void OnRewardedShown();
    void OnRewardedCompleted();
    void OnRewardedFailedToShow();
    void OnRewardedClosed();
    void OnImpression(const engine::sdk::AdImpression& impression);
    void ReportShown(AdPlacement placement);
    engine::Routine ShowAfter(AdPlacement placement, float delaySec);
    // Takes the waiting requester (and forgets it) before calling it, so a request made from inside its
    // OnAdShown is kept.
    void CallRequester();

    int _rewardScoreRatio = 3;
    bool _isLoaded = false;
    bool _isTimerAdDisabled = false;
    std::shared_ptr<engine::sdk::AdsMediation> _manager;
    engine::Ref<IShowAd> _requester;
    bool _isLoadedEventSent = false;
    bool _isStartAdShown = false;
    AdPlacement _requestedInterstitialPlacement = AdPlacement::Undefined;
    AdPlacement _requestedRewardedPlacement = AdPlacement::Undefined;
    std::function<void()> _rewardComplited;
    std::function<void()> _rewardCancle;

    static std::shared_ptr<engine::sdk::BannerView> _currentAdView;
    static std::shared_ptr<engine::sdk::BannerView> _previousAdView;
};
