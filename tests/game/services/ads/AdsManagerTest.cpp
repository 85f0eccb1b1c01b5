// The ads manager against a scripted mediation SDK: start-up, the full-screen switches, rewarded
// outcomes for requesters and callbacks, and the shared banner.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/sdk/cloud/ScriptedCloudServices.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/InGameAdsManager.h"
#include "game/services/remote_config/CloudServicesSdk.h"
#include "game/services/remote_config/RemoteConfigManager.h"
#include "tests/game/services/ads/AdsTestSupport.h"

using namespace engine;
using engine::sdk::BannerPosition;

namespace {

// Adds ways to create an ads manager before or after its first frame, and counts the events it
// raises.
class AdsManagerTest : public adstest::ScriptedSdks {
  protected:
    // A manager whose first frame has run (the SDK is started then).
    AdsManager* Started(const std::function<void(AdsManager&)>& configure = {}) {
        AdsManager* m = Unstarted();
        // Runs after the component exists but before its first frame, so a test can set switches
        // and references in time for start-up. An empty function is skipped.
        if (configure) configure(*m);
        Engine::Step();
        return m;
    }
    // Leaves the manager without an SDK until the test steps the engine. Both counters are shared
    // by every manager made here, so a test with two of them sees their sum.
    AdsManager* Unstarted() {
        AdsManager* m = GameObject::Create("Ads")->AddComponent<AdsManager>();
        m->AdNotReady.Subscribe([this] { ++notReady; });
        m->AdsLoadedEvent.Subscribe([this] { ++loadedEvents; });
        return m;
    }
    // SDK events arrive in a later frame.
    static void Deliver() { Engine::Steps(2); }
    // Takes 60 frames as a second and adds two for event delivery: Seconds(1) runs 62 frames.
    static void Seconds(float s) { Engine::Steps(int(s * 60) + 2); }

    int notReady = 0;
    int loadedEvents = 0;
};

TEST_F(AdsManagerTest, StartsTheSdkThenTheInGameAdsAndAttributionWhenItIsReady) {
    auto* inGameAds = GameObject::Create("InGameAds")->AddComponent<InGameAdsManager>();
    Started([&](AdsManager& m) { m._inGameAdsManager = inGameAds; });
    ASSERT_FALSE(ads->calls().empty());
    EXPECT_EQ(ads->calls()[0], "Initialize fps-sandbox [data_processing_options=LDU]");
    // Starting the mediation is not enough: the other two SDKs stay untouched until it reports
    // that it is initialized.
    EXPECT_TRUE(inGame->calls().empty());
    EXPECT_TRUE(attribution->calls().empty());

    ads->EmitInitialized();
    Deliver();
    // The whole list is compared, so consent has to come before the start and nothing else may be
    // called. It is false because this test gives no consent.
    EXPECT_EQ(inGame->calls(), (std::vector<std::string>{"SetConsent false", "Start"}));
    ASSERT_FALSE(attribution->calls().empty());
    EXPECT_EQ(attribution->calls().back(), "Connect");
}

// Creating the second manager replaces the instance before either has run a frame. Both then get
// their first frame, but only the current instance initializes the SDK, hence a count of one.
TEST_F(AdsManagerTest, OnlyTheLatestManagerStartsTheSdk) {
    AdsManager* first = Unstarted();
    AdsManager* second = Unstarted();
    Engine::Step();
    EXPECT_EQ(AdsManager::Instance.get(), second);
    EXPECT_EQ(Count("Initialize fps-sandbox [data_processing_options=LDU]"), 1);
    ads->SetInterstitialReady(true);
    first->TryShowInterstitial();  // never started: it has no SDK
    EXPECT_EQ(Count("ShowInterstitial"), 0);
}

TEST_F(AdsManagerTest, TheAppStartAdFollowsTheFirstLoadOnceAfterItsDelay) {
    AdsManager* m = Started([](AdsManager& m) { m._showAppStartAd = true; });
    ads->SetInterstitialReady(true);
    ads->EmitInterstitialLoaded();
    Deliver();
    EXPECT_TRUE(m->IsLoaded());
    // The load has been noticed, but the ad still waits for its delay. The 62 frames that follow
    // are enough to pass it.
    EXPECT_EQ(Count("ShowInterstitial"), 0);
    Seconds(1);
    EXPECT_EQ(Count("ShowInterstitial"), 1);
    EXPECT_EQ(m->requestedInterstitialPlacement(), AdPlacement::AppStart);

    // A second load must neither start another delay nor raise the loaded event again, so both
    // counts stay at one.
    ads->EmitInterstitialLoaded();
    Deliver();
    Seconds(2);
    EXPECT_EQ(Count("ShowInterstitial"), 1);
    EXPECT_EQ(loadedEvents, 1);
}

TEST_F(AdsManagerTest, RemoteSwitchesArrivingAfterTheFirstLoadShowNoAppStartAd) {
    auto cloud = std::make_shared<sdk::ScriptedCloudServices>();
    sdk::RemoteConfigValues remote;
    remote.SetOrigin(sdk::ConfigOrigin::Remote);
    // The fetch supplies three switches only. The timer switch has no fetched value here, yet it
    // still ends up true below, so the copy covers more than the fetched keys.
    for (const char* key : {"AppStartAd", "GameSceneStartAd", "AppResumeAd"})
        remote.Set(key, true);
    // The answer is set and the service installed before the config manager is created, so the
    // manager finds both in place.
    cloud->SetFetchAnswer(remote);
    CloudServicesSdk::Set(cloud);
    GameObject::Create("RemoteConfig")->AddComponent<RemoteConfigManager>();

    // The scene start and timer switches begin as false, so finding them true later proves that
    // they were overwritten.
    AdsManager* m = Started([](AdsManager& m) {
        m._showGameSceneStartAd = false;
        m._showTimerAd = false;
        m._showMenuLoadedAd = true;
    });
    ads->SetInterstitialReady(true);
    // Emitted straight after the first frame, so that the load is handled before the fetched
    // switches reach the manager.
    ads->EmitInterstitialLoaded();
    Seconds(3);
    // The switches were copied, all but the menu one, yet the first load had passed.
    EXPECT_TRUE(m->_showAppStartAd);
    EXPECT_TRUE(m->_showGameSceneStartAd);
    EXPECT_TRUE(m->_showAppResumeAd);
    EXPECT_TRUE(m->_showTimerAd);
    EXPECT_TRUE(m->_showMenuLoadedAd);
    EXPECT_EQ(Count("ShowInterstitial"), 0);
}

// One row of the gate table: setup runs before the manager's first frame, request runs after it
// with an interstitial ready.
struct GateCase {
    const char* name;
    std::function<void(AdsManager&)> setup;
    std::function<void(AdsManager&)> request;
    bool shown;
    AdPlacement placement;
};

class AdsGateTest : public AdsManagerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(AdsGateTest, ShortcutsAskForAnInterstitialOnlyWhenTheirSwitchIsOn) {
    AdsManager* m = Started(GetParam().setup);
    ads->SetInterstitialReady(true);
    GetParam().request(*m);
    EXPECT_EQ(Count("ShowInterstitial"), GetParam().shown ? 1 : 0);
    // The placement is compared only when an ad is expected. In the rows that show nothing, the
    // Undefined value is just a filler.
    if (GetParam().shown) {
        EXPECT_EQ(m->requestedInterstitialPlacement(), GetParam().placement);
    }
}

// Each takes a pointer to a switch and returns a setup function for the table. The pointer is
// captured by value because the returned function is called long after this one has ended.
const auto kOff = [](bool AdsManager::*sw) { return [sw](AdsManager& m) { m.*sw = false; }; };
const auto kOn = [](bool AdsManager::*sw) { return [sw](AdsManager& m) { m.*sw = true; }; };

// Rows with an empty setup use the manager's default switches. The last argument turns the row's
// name into the test name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Gates, AdsGateTest,
    ::testing::Values(
        GateCase{"SceneStart",
                 {},
                 [](AdsManager& m) { m.ShowGameSceneStartInterstitial(); },
                 true,
                 AdPlacement::GameSceneStart},
        GateCase{"SceneStartOff", kOff(&AdsManager::_showGameSceneStartAd),
                 [](AdsManager& m) { m.ShowGameSceneStartInterstitial(); }, false, AdPlacement::Undefined},
        GateCase{"StoryStartFollowsSceneStart",
                 {},
                 [](AdsManager& m) { m.ShowStoryLevelStartInterstitial(); },
                 true,
                 AdPlacement::StoryLevelStart},
        GateCase{"StoryStartOffWithSceneStart", kOff(&AdsManager::_showGameSceneStartAd),
                 [](AdsManager& m) { m.ShowStoryLevelStartInterstitial(); }, false, AdPlacement::Undefined},
        GateCase{"MenuLoadedOffByDefault",
                 {},
                 [](AdsManager& m) { m.ShowMenuLoadedInterstitial(); },
                 false,
                 AdPlacement::Undefined},
        GateCase{"MenuLoadedOn", kOn(&AdsManager::_showMenuLoadedAd),
                 [](AdsManager& m) { m.ShowMenuLoadedInterstitial(); }, true, AdPlacement::MenuLoaded},
        GateCase{"AppResumeOn", kOn(&AdsManager::_showAppResumeAd),
                 [](AdsManager& m) { m.ShowAppResumeInterstitial(); }, true, AdPlacement::AppResume},
        GateCase{"ResumingTheApplication", kOn(&AdsManager::_showAppResumeAd),
                 [](AdsManager&) {
                     // A pause followed by its end goes through the engine's own notification
                     // instead of calling the shortcut, which checks that the manager listens to
                     // it.
                     Engine::NotifyPause(true);
                     Engine::NotifyPause(false);
                 },
                 true, AdPlacement::AppResume},
        GateCase{"ResumingWithTheSwitchOff",
                 {},
                 [](AdsManager&) { Engine::NotifyPause(false); },
                 false,
                 AdPlacement::Undefined},
        GateCase{"Timer", {}, [](AdsManager& m) { m.ShowTimerInterstitial(); }, true, AdPlacement::Timer},
        GateCase{"TimerDisabledByTheGame", [](AdsManager& m) { m.SetIsTimerAdDisabled(true); },
                 [](AdsManager& m) { m.ShowTimerInterstitial(); }, false, AdPlacement::Undefined},
        GateCase{"TryShowStoresNoPlacement",
                 {},
                 [](AdsManager& m) { m.TryShowInterstitial(); },
                 true,
                 AdPlacement::Undefined},
        GateCase{"DelayedRequestWaitsGameTime",
                 {},
                 [](AdsManager& m) {
                     // Half a second is 30 frames. After 20 the placement is still Undefined, so
                     // it is stored when the ad is shown and not when it is asked for; after 40
                     // the delay has passed.
                     m.ShowInterstitial(AdPlacement::SitInCar, 0.5f);
                     Engine::Steps(20);
                     EXPECT_EQ(m.requestedInterstitialPlacement(), AdPlacement::Undefined);
                     Engine::Steps(20);
                 },
                 true,
                 AdPlacement::SitInCar}),
    [](const auto& info) { return std::string(info.param.name); });

// Expected results of one rewarded ad. A requester is told only of success, so failure shows there
// as zero calls, while the callback pair counts it in failed.
struct RewardCase {
    const char* name;
    std::function<void(sdk::ScriptedAdsMediation&)> player;  // the SDK's events after the show
    int requesterCalls, completed, failed;
};

class RewardedTest : public AdsManagerTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedTest, OnlyACompletedAdRewardsAndEverythingElseCountsAsFailed) {
    AdsManager* m = Started();
    adstest::Requester* requester = MakeRequester();
    int completed = 0, failed = 0;
    ads->SetRewardedReady(true);
    // Two requests wait at once, one from an object and one from a callback pair, and the single
    // outcome below has to answer both. The second names no placement, so Revive stays stored.
    m->ShowRewardedVideo(requester, AdPlacement::Revive);
    m->ShowReward([&] { ++completed; }, [&] { ++failed; });
    EXPECT_EQ(m->requestedRewardedPlacement(), AdPlacement::Revive);
    ads->EmitRewardedShown();
    GetParam().player(*ads);
    Deliver();
    EXPECT_EQ(requester->shown, GetParam().requesterCalls);
    EXPECT_EQ(completed, GetParam().completed);
    EXPECT_EQ(failed, GetParam().failed);

    // Nothing waits any more: a later full-screen close calls nobody.
    ads->EmitInterstitialClosed();
    // A close without a completion normally counts as a failure. The counts can stay the same here
    // only if the waiting requests were cleared by the first outcome.
    ads->EmitRewardedClosed();
    Deliver();
    EXPECT_EQ(requester->shown, GetParam().requesterCalls);
    EXPECT_EQ(failed, GetParam().failed);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedTest,
    ::testing::Values(RewardCase{"WatchedToTheEnd",
                                 [](sdk::ScriptedAdsMediation& s) {
                                     // Completion comes before the close. The close that follows
                                     // must not be taken for a skipped ad, so failed stays at
                                     // zero.
                                     s.EmitRewardedCompleted();
                                     s.EmitRewardedClosed();
                                 },
                                 1, 1, 0},
                      RewardCase{"SkippedByThePlayer",
                                 [](sdk::ScriptedAdsMediation& s) { s.EmitRewardedClosed(); }, 0, 0, 1},
                      RewardCase{"FailedToShow",
                                 [](sdk::ScriptedAdsMediation& s) { s.EmitRewardedFailedToShow("no fill"); },
                                 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, ARequestWithNoAdReadyGivesNothingEvenAtALaterClose) {
    AdsManager* m = Started();
    adstest::Requester* requester = MakeRequester();
    int completed = 0, failed = 0;
    m->ShowRewardedVideo(requester, AdPlacement::UnlockNextbot);
    m->ShowReward([&] { ++completed; }, [&] { ++failed; });
    // Each of the two requests reports a missing ad, and the failure callback runs at once, before
    // any frame has passed.
    EXPECT_EQ(notReady, 2);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Count("ShowRewarded"), 0);

    ads->SetInterstitialReady(true);
    // Shown with no requester of its own. If the refused rewarded request were still waiting, this
    // ad's close or the completion after it would wrongly reward it.
    m->ShowInterstitial(AdPlacement::Timer, nullptr);
    ads->EmitInterstitialClosed();
    ads->EmitRewardedCompleted();
    Deliver();
    EXPECT_EQ(requester->shown, 0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(failed, 1);
}

// The SDK has an interstitial ready, but the manager does not hold the SDK until its first frame.
// Requests made earlier are answered as not ready, and none of them reaches the SDK.
TEST_F(AdsManagerTest, RequestsBeforeTheFirstFrameFindNoAd) {
    AdsManager* m = Unstarted();
    ads->SetInterstitialReady(true);
    int failed = 0;
    m->ShowGameSceneStartInterstitial();
    m->ShowReward({}, [&] { ++failed; });
    EXPECT_FALSE(m->ReadyToShowInterstitial());
    EXPECT_EQ(notReady, 2);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(ads->calls().empty());
}

TEST_F(AdsManagerTest, AnInterstitialCloseCallsItsRequesterAndKeepsARequestMadeThere) {
    AdsManager* m = Started();
    adstest::Requester* first = MakeRequester("First");
    adstest::Requester* second = MakeRequester("Second");
    // This request is made from inside the close callback. The manager has to forget the first
    // requester before calling it; clearing afterwards would wipe out the second one.
    first->onShown = [&] { m->ShowRewardedVideo(second, AdPlacement::Revive); };
    ads->SetInterstitialReady(true);
    ads->SetRewardedReady(true);
    m->ShowInterstitial(AdPlacement::Revive, first);
    ads->EmitInterstitialClosed();
    Deliver();
    EXPECT_EQ(first->shown, 1);
    ads->EmitRewardedCompleted();
    Deliver();
    EXPECT_EQ(second->shown, 1);
    // Still one: the second ad's completion must not reach the requester that was already
    // answered.
    EXPECT_EQ(first->shown, 1);
}

TEST_F(AdsManagerTest, AShowFailureOrADestroyedRequesterEndsTheWaitQuietly) {
    AdsManager* m = Started();
    adstest::Requester* requester = MakeRequester();
    ads->SetInterstitialReady(true);
    m->ShowInterstitial(AdPlacement::SitInCar, requester);
    // The failure ends the wait, so the close sent after it has no requester to call.
    ads->EmitInterstitialFailedToShow("busy");
    ads->EmitInterstitialClosed();
    Deliver();
    EXPECT_EQ(requester->shown, 0);

    ads->SetRewardedReady(true);
    m->ShowRewardedVideo(requester, AdPlacement::Revive);
    // The requester goes away while its ad is on screen, so the manager must notice that it is
    // gone when the completion arrives.
    DestroyImmediate(requester->gameObject());
    ads->EmitRewardedCompleted();
    Deliver();  // nothing to call, and no crash
    EXPECT_EQ(Count("ShowRewarded"), 1);
}

TEST_F(AdsManagerTest, TheBannerIsReplacedHiddenAndRestoredAtItsOldPosition) {
    AdsManager* early = Unstarted();
    early->ShowBanner(BannerPosition::TopCenter);  // no SDK yet
    EXPECT_FALSE(AdsManager::BannerIsShown());
    DestroyImmediate(early->gameObject());

    AdsManager* m = Started();
    m->ChangeBannerToPrevious();  // nothing hidden yet
    // Also shows that the early request, made before there was an SDK, did not create a banner.
    EXPECT_EQ(Count("CreateBanner -> 1"), 0);

    m->ShowBanner(BannerPosition::TopCenter);
    // Showing a second banner removes the first, so one stays active, and the first one's position
    // is remembered as the previous one.
    m->ShowBanner(BannerPosition::BottomLeft);
    EXPECT_EQ(ads->activeBannerCount(), 1);
    EXPECT_TRUE(AdsManager::BannerIsShown());
    m->ChangeBannerToPrevious();  // the replaced top banner comes back
    EXPECT_EQ(ads->activeBannerCount(), 1);
    // Banners are numbered as they are created: 1 at the top, 2 at the bottom left, and 3 is the
    // new one made for the restored position.
    EXPECT_EQ(Count("banner 3 SetPosition top_center"), 1);

    m->HideBanner();
    EXPECT_FALSE(AdsManager::BannerIsShown());
    EXPECT_EQ(ads->activeBannerCount(), 0);

    // The banner state outlives the manager.
    DestroyImmediate(m->gameObject());
    AdsManager* next = Started();
    // The new manager has shown nothing itself. It restores the top position left by the hidden
    // banner 3, as banner 4.
    next->ChangeBannerToPrevious();
    EXPECT_EQ(Count("banner 4 SetPosition top_center"), 1);
    EXPECT_EQ(ads->activeBannerCount(), 1);

    // When no new banner can be created, the old one is still removed, and the state must say that
    // none is shown.
    ads->SetBannersAvailable(false);
    next->ShowBanner(BannerPosition::BottomLeft);
    EXPECT_FALSE(AdsManager::BannerIsShown());
    EXPECT_EQ(ads->activeBannerCount(), 0);
}

}  // namespace
