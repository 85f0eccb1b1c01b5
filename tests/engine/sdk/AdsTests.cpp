/*
 * Runs the local ads provider against a headless presenter, and the scripted mediation on its own,
 * and compares the lines their callbacks record. Callbacks arrive through the main-thread queue,
 * so a test acts, checks that nothing has come yet, pumps frames and then compares. The fixture
 * shares one presenter with the provider: the provider shows ads on it, and the test plays the
 * viewer on it.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/io/MainThreadQueue.h"
#include "engine/sdk/ads/HeadlessAdPresenter.h"
#include "engine/sdk/ads/LocalAdsProvider.h"
#include "engine/sdk/ads/ScriptedAdsMediation.h"
#include "tests/engine/io/support/TestSupport.h"
#include "tests/engine/sdk/AdsRecorder.h"

namespace engine::sdk {
namespace {

using adstest::Recorder;
using test::PumpFrames;

class LocalAdsTest : public ::testing::Test {
  protected:
    // Brings the provider to the state most tests begin from: initialized, with an ad loaded for
    // each type that has fill. The settings go in at construction because they already decide what
    // the first loads give.
    void Start(LocalAdsSettings settings = {}) {
        provider = std::make_unique<LocalAdsProvider>(presenter, settings);
        provider->SetCallbacks(Recorder(events));
        provider->Initialize({"test-app", {{"data_processing_options", "LDU"}}}, [this] { ++initCalls; });
        // Initialization must not complete inside the call, so both the flag and the callback are
        // checked before and after the frames.
        EXPECT_FALSE(provider->isInitialized());
        EXPECT_EQ(initCalls, 0);
        PumpFrames(4);
        EXPECT_TRUE(provider->isInitialized());
        EXPECT_EQ(initCalls, 1);
        // Drops the lines of the first loads, so a test compares only what it caused itself.
        events.clear();
    }

    std::shared_ptr<HeadlessAdPresenter> presenter = std::make_shared<HeadlessAdPresenter>();
    std::unique_ptr<LocalAdsProvider> provider;
    std::vector<std::string> events;
    int initCalls = 0;
};

const std::string kRewardedImpression = "rewarded impression 0.0005 estimated rewarded local local-rewarded";

// One course a rewarded ad can take: the settings that decide whether it loads and shows, what the
// viewer does, and the full list of lines that must result.
struct RewardedPath {
    const char* name;
    bool fill;
    // Text here makes the show fail and comes back as the reason: "network timeout" gives
    // "rewarded failed: network timeout".
    const char* showFailure;
    std::function<void(HeadlessAdPresenter&)> play;  // the player, once the ad is up
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const RewardedPath& p, std::ostream* os) {
    *os << p.name;
}

class RewardedPathTest : public LocalAdsTest, public ::testing::WithParamInterface<RewardedPath> {};

TEST_P(RewardedPathTest, GivesExactlyTheseCallbacksInLaterFrames) {
    const RewardedPath& p = GetParam();
    LocalAdsSettings s;
    s.rewardedFill = p.fill;
    s.showFailure = p.showFailure;
    Start(s);
    EXPECT_EQ(provider->IsRewardedReady(), p.fill);

    provider->ShowRewarded();
    EXPECT_TRUE(events.empty()) << "a callback ran inside the show call";
    // The first flush stands for the frame of the show call. Work queued by the show must sit it
    // out and run in a later one.
    MainThreadQueue::Flush();
    EXPECT_TRUE(events.empty()) << "a callback ran in the frame of the show call";
    PumpFrames(2);
    // The failing cases play too, with no ad up, so the presenter has to take these moves without
    // any effect.
    p.play(*presenter);
    PumpFrames(2);
    p.play(*presenter);  // a second move does nothing more (the ad is gone or already answered)
    PumpFrames(2);
    // Only the events of this ad; the reload that follows a show is not part of the path.
    std::erase(events, "rewarded loaded");
    // The whole list is compared, so a missing, extra, repeated or reordered callback fails the
    // test.
    EXPECT_EQ(events, p.expected);
    EXPECT_FALSE(presenter->isShowingFullScreen());
}

// The order matters: a close without the watching before it gives no "rewarded completed" line, as
// the case ClosedBeforeTheEnd shows.
void WatchThenClose(HeadlessAdPresenter& p) {
    p.WatchToEnd();
    p.Close();
}

// The last lambda supplies the end of each test name, as in
// Paths/RewardedPathTest.GivesExactlyTheseCallbacksInLaterFrames/Skipped, so the names must be
// unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Paths, RewardedPathTest,
    ::testing::Values(
        RewardedPath{"CompletedThenClosed",
                     true,
                     "",
                     WatchThenClose,
                     {"rewarded shown", kRewardedImpression, "rewarded completed", "rewarded closed"}},
        RewardedPath{"Skipped",
                     true,
                     "",
                     [](HeadlessAdPresenter& p) { p.Skip(); },
                     {"rewarded shown", kRewardedImpression, "rewarded closed"}},
        RewardedPath{"ClosedBeforeTheEnd",
                     true,
                     "",
                     [](HeadlessAdPresenter& p) { p.Close(); },
                     {"rewarded shown", kRewardedImpression, "rewarded closed"}},
        RewardedPath{"Failed", true, "network timeout", WatchThenClose, {"rewarded failed: network timeout"}},
        RewardedPath{"NotReady", false, "", WatchThenClose, {"rewarded failed: no rewarded ad is loaded"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The presenter changes at once while callbacks wait for later frames, which is why no frame is
// pumped until the reload is checked.
TEST_F(LocalAdsTest, RewardedAdShowsItsCloseButtonOnlyOnceWatched) {
    Start();
    provider->ShowRewarded();
    EXPECT_EQ(presenter->fullScreenType(), AdType::Rewarded);
    EXPECT_FALSE(presenter->isCloseButtonShown());
    presenter->WatchToEnd();
    EXPECT_TRUE(presenter->isCloseButtonShown());
    presenter->Close();
    EXPECT_FALSE(presenter->isShowingFullScreen());
    // Showing an ad uses it up. The provider is not ready again until its own reload has finished
    // some frames later.
    EXPECT_FALSE(provider->IsRewardedReady());
    PumpFrames(4);
    EXPECT_TRUE(provider->IsRewardedReady());  // the next one has loaded
}

TEST_F(LocalAdsTest, InterstitialClosesWhenThePlayerClosesIt) {
    Start();
    ASSERT_TRUE(provider->IsInterstitialReady());
    provider->ShowInterstitial();
    // Unlike a rewarded ad, an interstitial can be closed from the start.
    EXPECT_TRUE(presenter->isCloseButtonShown());
    PumpFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial shown",
                                                "interstitial impression 0.0005 estimated interstitial local "
                                                "local-interstitial"}));
    events.clear();
    provider->ShowRewarded();  // one full-screen ad at a time
    PumpFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded failed: another ad is on screen"}));
    events.clear();
    presenter->Close();
    PumpFrames(4);
    // The reload is reported after the close, and nothing had to ask for it.
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial closed", "interstitial loaded"}));
}

TEST_F(LocalAdsTest, FillTurnedBackOnLoadsAnAd) {
    LocalAdsSettings s;
    s.interstitialFill = false;
    Start(s);
    EXPECT_FALSE(provider->IsInterstitialReady());
    // Turning fill on starts the load by itself; no new Initialize or show call is needed.
    provider->SetFill(AdType::Interstitial, true);
    PumpFrames(3);
    EXPECT_TRUE(provider->IsInterstitialReady());
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial loaded"}));
}

TEST_F(LocalAdsTest, BannersDrawAtTheirPositionUntilDeactivatedOrReleased) {
    // Shares the presenter but is never initialized, so it has no banner to give.
    LocalAdsProvider early(presenter);
    EXPECT_EQ(early.CreateBanner(), nullptr);  // not started yet
    Start();
    auto top = provider->CreateBanner();
    auto bottom = provider->CreateBanner();
    ASSERT_TRUE(top && bottom);
    top->SetPosition(BannerPosition::TopCenter);
    top->Activate();
    bottom->SetPosition(BannerPosition::BottomLeft);
    bottom->Activate();
    EXPECT_EQ(presenter->banners().size(), 2u);
    top->Release();
    top->Activate();  // a released banner stays gone
    ASSERT_EQ(presenter->banners().size(), 1u);
    // Only the bottom banner is left in the map, so its first entry must be that one.
    EXPECT_EQ(presenter->banners().begin()->second, BannerPosition::BottomLeft);
    bottom->SetPosition(BannerPosition::TopRight);
    EXPECT_EQ(presenter->banners().begin()->second, BannerPosition::TopRight);
    // Deactivating takes the banner off the screen without releasing it.
    bottom->Deactivate();
    EXPECT_TRUE(presenter->banners().empty());
    provider->SetFill(AdType::Banner, false);
    EXPECT_EQ(provider->CreateBanner(), nullptr);
}

TEST_F(LocalAdsTest, CallbacksOfAProviderThatIsGoneAreDropped) {
    Start();
    provider->ShowRewarded();
    presenter->WatchToEnd();
    // The shown, impression and completed callbacks are still queued here. Destroying the provider
    // must take the ad off the screen and keep those queued callbacks from running.
    provider.reset();
    EXPECT_FALSE(presenter->isShowingFullScreen());
    PumpFrames(4);
    EXPECT_TRUE(events.empty());
}

TEST(ScriptedAds, RecordsCallsAndDeliversScriptedEventsInLaterFrames) {
    ScriptedAdsMediation ads;
    std::vector<std::string> events;
    ads.SetCallbacks(Recorder(events));
    bool initialised = false;
    ads.Initialize({"id-1", {{"data_processing_options", "LDU"}}}, [&] { initialised = true; });
    ads.SetRewardedReady(true);
    EXPECT_TRUE(ads.IsRewardedReady());
    ads.ShowRewarded();
    ads.EmitInitialized();
    ads.EmitRewardedCompleted();
    ads.EmitRewardedClosed();
    // Events emitted before this flush come out in the second one, in the order they were emitted.
    MainThreadQueue::Flush();
    EXPECT_TRUE(events.empty());
    MainThreadQueue::Flush();
    EXPECT_TRUE(initialised);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded completed", "rewarded closed"}));
    auto banner = ads.CreateBanner();
    banner->SetPosition(BannerPosition::TopCenter);
    banner->Activate();
    EXPECT_EQ(ads.activeBannerCount(), 1);
    banner->Release();
    EXPECT_EQ(ads.activeBannerCount(), 0);
    // The list holds what a game would call. Setting callbacks, SetRewardedReady and the Emit
    // calls leave no entry, and the created banner is number 1.
    EXPECT_EQ(ads.calls(), (std::vector<std::string>{"Initialize id-1 [data_processing_options=LDU]",
                                                     "IsRewardedReady", "ShowRewarded", "CreateBanner -> 1",
                                                     "banner 1 SetPosition top_center", "banner 1 Activate",
                                                     "banner 1 Release"}));
}

}  // namespace
}  // namespace engine::sdk
