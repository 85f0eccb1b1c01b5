/*
 * Turns the game's ad requests into calls on the shared mediation SDK, and the SDK's callbacks
 * into game events, requester calls and analytics reports. Start wires the callbacks and then
 * initializes the SDK, which in turn starts in-game ads and attribution. A request first stores
 * its placement and who is waiting, then shows an ad if one is ready; otherwise it forgets the
 * waiter and raises AdNotReady. The shown, closed, completed and failed callbacks later read that
 * stored state, so the order of storing and showing matters. Banners go a separate way, through
 * two static views that remember the current and the previous one.
 */
#include "game/services/ads/AdsManager.h"

#include <cstdlib>

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "game/services/ads/AdsMediationSdk.h"
#include "game/services/ads/InGameAdsManager.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/services/analytics/attribution/AttributionProvider.h"
#include "game/services/remote_config/RemoteConfigManager.h"

using namespace engine;

Ref<AdsManager> AdsManager::Instance;
std::shared_ptr<sdk::BannerView> AdsManager::_currentAdView;
std::shared_ptr<sdk::BannerView> AdsManager::_previousAdView;

ENGINE_REGISTER(AdsManager, "AdsManager") {
    r.Field("_moneyReward", &AdsManager::_moneyReward);
    r.Field("_startAdShowDelaySec", &AdsManager::_startAdShowDelaySec);
    r.Field("_inGameAdsManager", &AdsManager::_inGameAdsManager);
    r.Field("_showAppStartAd", &AdsManager::_showAppStartAd);
    r.Field("_showGameSceneStartAd", &AdsManager::_showGameSceneStartAd);
    r.Field("_showAppResumeAd", &AdsManager::_showAppResumeAd);
    r.Field("_showMenuLoadedAd", &AdsManager::_showMenuLoadedAd);
    r.Field("_showTimerAd", &AdsManager::_showTimerAd);
    r.Field("_timerAdShowDelaySec", &AdsManager::_timerAdShowDelaySec);
    r.Handler("TryShowInterstitial", &AdsManager::TryShowInterstitial);
    r.Handler("HideBanner", &AdsManager::HideBanner);
    r.Handler("ChangeBannerToPrevious", &AdsManager::ChangeBannerToPrevious);
}

// A named struct, so that the header can befriend it and the test reset can reach the private
// banner state.
struct AdsManagerReset {
    static void Reset() {
        AdsManager::Instance.reset();
        AdsManager::ClearBannerState();
    }
};

ENGINE_ON_TEST_RESET() {
    AdsManagerReset::Reset();
}

namespace {

// The mediation manager the SDK is started for: a setting of the build, not of the content.
constexpr const char* kManagerIdVariable = "GAME_ADS_MANAGER_ID";
constexpr const char* kDefaultManagerId = "fps-sandbox";

// An unset variable and one set to an empty text both give the default id.
std::string ManagerId() {
    const char* id = std::getenv(kManagerIdVariable);
    return id && *id ? id : kDefaultManagerId;
}

}  // namespace

void AdsManager::ClearBannerState() {
    _currentAdView.reset();
    _previousAdView.reset();
}

// The latest manager to awake takes over Instance; Start relies on this to leave the SDK to one
// manager.
void AdsManager::Awake() {
    Instance = this;
}

void AdsManager::Start() {
    // A manager already replaced by a later Awake must not subscribe or overwrite the SDK
    // callbacks of the current one.
    if (Instance.get() != this) return;
    if (RemoteConfigManager* config = RemoteConfigManager::Instance.get())
        config->ConfigFetchedEvent.Add(this, &AdsManager::OnConfigsFetchedEvent);

    _manager = AdsMediationSdk::Shared();
    Ref<AdsManager> self(this);
    // Every SDK event reaches this manager only while it exists.
    auto on = [self](void (AdsManager::*handler)()) {
        return [self, handler] {
            if (AdsManager* m = self.get()) (m->*handler)();
        };
    };
    // The SDK's error text is dropped here, so failure handlers have the same shape as the others.
    auto onError = [self](void (AdsManager::*handler)()) {
        return [self, handler](const std::string&) {
            if (AdsManager* m = self.get()) (m->*handler)();
        };
    };
    auto onImpression = [self](const sdk::AdImpression& impression) {
        if (AdsManager* m = self.get()) m->OnImpression(impression);
    };
    sdk::AdsCallbacks callbacks;
    callbacks.interstitialLoaded = on(&AdsManager::OnAdLoaded);
    callbacks.interstitialShown = on(&AdsManager::OnInterstitialShown);
    callbacks.interstitialFailedToShow = onError(&AdsManager::OnInterstitialFailedToShow);
    callbacks.interstitialClosed = on(&AdsManager::OnInterstitialClosed);
    callbacks.interstitialImpression = onImpression;
    callbacks.rewardedShown = on(&AdsManager::OnRewardedShown);
    callbacks.rewardedFailedToShow = onError(&AdsManager::OnRewardedFailedToShow);
    callbacks.rewardedCompleted = on(&AdsManager::OnRewardedCompleted);
    callbacks.rewardedImpression = onImpression;
    callbacks.rewardedClosed = on(&AdsManager::OnRewardedClosed);
    // Callbacks are set before Initialize, so an event raised during initialization already finds
    // its handler.
    _manager->SetCallbacks(std::move(callbacks));

    sdk::AdsInitOptions options;
    options.appId = ManagerId();
    options.extras.emplace_back("data_processing_options", "LDU");
    _manager->Initialize(std::move(options), on(&AdsManager::OnSdkInitialized));
}

// In-game ads wait for this point because their Init reads the consent status from the mediation
// SDK. Without a linked in-game manager only attribution is started.
void AdsManager::OnSdkInitialized() {
    if (InGameAdsManager* inGame = _inGameAdsManager.get()) inGame->Init();
    Quillon::AttributionAnalytics::AttributionProvider::InitAttribution();
}

// Overwrites four of the content switches with the fetched values. The menu switch and both delays
// keep their content values, and until a fetch arrives so do all the switches.
void AdsManager::OnConfigsFetchedEvent() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance.get();
    if (!config) return;
    _showAppStartAd = config->AppStartAd();
    _showGameSceneStartAd = config->GameSceneStartAd();
    _showAppResumeAd = config->AppResumeAd();
    _showTimerAd = config->TimerAd();
}

bool AdsManager::ReadyToShowInterstitial() const {
    return _manager && _manager->IsInterstitialReady();
}

void AdsManager::OnAdLoaded() {
    // Only the first load of the run counts.
    if (_isLoaded) return;
    if (!_isLoadedEventSent) {
        _isLoadedEventSent = true;
        AdsLoadedEvent.Invoke();
        _isLoaded = true;
    }
    // The switch is read only at the first load, so a configuration that turns it on later starts
    // no app-start ad in this run. The flag is set when the wait begins, not when the ad appears.
    if (_showAppStartAd && !_isStartAdShown) {
        _isStartAdShown = true;
        StartRoutine(ShowAfter(AdPlacement::AppStart, _startAdShowDelaySec));
    }
}

// Acts on the return to the game, when paused is false; going to the background does nothing.
void AdsManager::OnApplicationPause(bool paused) {
    if (!paused && _showAppResumeAd) ShowInterstitial(AdPlacement::AppResume, nullptr);
}

// Readiness is checked after the wait, not before: with a delay of 1, an ad that becomes ready
// half a second in is still shown, and one missing at the end raises AdNotReady.
Routine AdsManager::ShowAfter(AdPlacement placement, float delaySec) {
    co_await WaitForSeconds{delaySec};
    ShowInterstitial(placement, nullptr);
}

void AdsManager::ShowInterstitial(AdPlacement adPlacement, IShowAd* requester) {
    // Placement and requester are stored before the SDK call, because OnInterstitialShown and
    // OnInterstitialClosed read them.
    _requestedInterstitialPlacement = adPlacement;
    _requester = requester;
    if (_manager && _manager->IsInterstitialReady()) {
        _manager->ShowInterstitial();
        return;
    }
    // Forgetting the requester keeps a later, unrelated ad from calling it. The placement stays
    // stored.
    _requester.reset();
    AdNotReady.Invoke();
}

void AdsManager::ShowInterstitial(AdPlacement placement, float delaySec) {
    StartRoutine(ShowAfter(placement, delaySec));
}

// Sets neither placement nor requester, and stays silent when no ad is ready: AdNotReady is not
// raised.
void AdsManager::TryShowInterstitial() {
    if (_manager && _manager->IsInterstitialReady()) _manager->ShowInterstitial();
}

void AdsManager::ShowGameSceneStartInterstitial() {
    if (_showGameSceneStartAd) ShowInterstitial(AdPlacement::GameSceneStart, nullptr);
}

// Shares its switch with the game scene start; only the reported placement differs.
void AdsManager::ShowStoryLevelStartInterstitial() {
    if (_showGameSceneStartAd) ShowInterstitial(AdPlacement::StoryLevelStart, nullptr);
}

void AdsManager::ShowMenuLoadedInterstitial() {
    if (_showMenuLoadedAd) ShowInterstitial(AdPlacement::MenuLoaded, nullptr);
}

void AdsManager::ShowAppResumeInterstitial() {
    if (_showAppResumeAd) ShowInterstitial(AdPlacement::AppResume, nullptr);
}

// Needs both the configured switch and the run-time one to allow it. No time is measured here; the
// caller keeps the interval that TimerAdDelay gives.
void AdsManager::ShowTimerInterstitial() {
    if (_showTimerAd && !_isTimerAdDisabled) ShowInterstitial(AdPlacement::Timer, nullptr);
}

void AdsManager::CallRequester() {
    Ref<IShowAd> requester = std::move(_requester);
    _requester.reset();
    if (IShowAd* r = requester.get()) r->OnAdShown();
}

void AdsManager::ReportShown(AdPlacement placement) {
    if (AnalyticManager* analytics = AnalyticManager::Instance.get())
        analytics->ReportMyCustomAdEvent(placement, AdEventType::Shown);
}

void AdsManager::OnInterstitialShown() {
    ReportShown(_requestedInterstitialPlacement);
}

// The requester is dropped without a call, so a failed ad never counts as watched.
void AdsManager::OnInterstitialFailedToShow() {
    _requester.reset();
}

void AdsManager::OnInterstitialClosed() {
    CallRequester();
}

// Works like the interstitial request but keeps its own placement, so the two kinds of ad are
// reported separately. The requester slot is shared.
void AdsManager::ShowRewardedVideo(IShowAd* requester, AdPlacement placement) {
    _requestedRewardedPlacement = placement;
    _requester = requester;
    if (_manager && _manager->IsRewardedReady()) {
        _manager->ShowRewarded();
        return;
    }
    _requester.reset();
    AdNotReady.Invoke();
}

// Replaces a waiting callback pair without calling it. With no ad ready, the failure callback runs
// at once, inside this call and before AdNotReady.
void AdsManager::ShowReward(std::function<void()> complited, std::function<void()> failed) {
    _rewardComplited = std::move(complited);
    _rewardCancle = std::move(failed);
    if (_manager && _manager->IsRewardedReady()) {
        _manager->ShowRewarded();
        return;
    }
    auto onFailed = std::move(_rewardCancle);
    // A moved-from std::function has an unspecified value, so the members are cleared explicitly
    // before the callback runs.
    ResetRewardAction();
    if (onFailed) onFailed();
    AdNotReady.Invoke();
}

void AdsManager::ResetRewardAction() {
    _rewardComplited = nullptr;
    _rewardCancle = nullptr;
}

void AdsManager::OnRewardedShown() {
    ReportShown(_requestedRewardedPlacement);
}

void AdsManager::OnRewardedCompleted() {
    // Both callbacks are taken out first: a callback may ask for the next ad.
    auto completed = std::move(_rewardComplited);
    ResetRewardAction();
    if (completed) completed();
    CallRequester();
}

void AdsManager::OnRewardedFailedToShow() {
    auto failed = std::move(_rewardCancle);
    ResetRewardAction();
    // Cleared before the callback runs, so a requester registered from inside it is kept.
    _requester.reset();
    if (failed) failed();
}

void AdsManager::OnRewardedClosed() {
    // After a completion the callbacks are already gone; a skipped ad still has them and counts as failed.
    auto failed = std::move(_rewardCancle);
    ResetRewardAction();
    _requester.reset();
    if (failed) failed();
}

void AdsManager::OnImpression(const sdk::AdImpression& impression) {
    // Without a disclosed price there is no revenue figure to report.
    if (impression.precision == sdk::AdPricePrecision::Undisclosed) return;
    AnalyticManager* analytics = AnalyticManager::Instance.get();
    if (!analytics) return;
    // The impression carries no game placement, so it is taken from the last request of the same
    // kind. A value without a registered name is reported as an empty text.
    const AdPlacement placement = impression.adType == sdk::AdType::Rewarded
                                      ? _requestedRewardedPlacement
                                      : _requestedInterstitialPlacement;
    const std::string* placementName = EngineEnumInfo(placement).NameOf(int64_t(placement));
    analytics->ReportAdImpressionEvent(impression.revenue, impression.currency,
                                       sdk::AdTypeName(impression.adType), impression.network,
                                       impression.unitId, placementName ? *placementName : "",
                                       sdk::AdPricePrecisionName(impression.precision));
}

void AdsManager::ShowBanner(sdk::BannerPosition position) {
    // Hiding first moves the banner on screen into the previous slot. If no new one can be made,
    // the screen is left without a banner.
    HideBanner();
    if (!_manager) return;
    auto view = _manager->CreateBanner();
    if (!view) return;
    _currentAdView = view;
    view->SetPosition(position);
    view->Activate();
}

void AdsManager::HideBanner() {
    if (!_currentAdView) return;
    // The released view is kept only so that its position can be read later;
    // ChangeBannerToPrevious makes a new view instead of reviving it.
    _previousAdView = _currentAdView;
    _currentAdView->Deactivate();
    _currentAdView->Release();
    _currentAdView.reset();
}

// The position is passed by value before ShowBanner replaces the previous view. With a top banner
// followed by a bottom one, a call shows a new top banner and makes the bottom one previous, so a
// second call returns to the bottom. After a plain HideBanner it brings back a banner where the
// hidden one was.
void AdsManager::ChangeBannerToPrevious() {
    if (_previousAdView) ShowBanner(_previousAdView->position());
}
