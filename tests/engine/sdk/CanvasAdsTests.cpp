// The local ads provider on the real UI overlay, played with pointer clicks through the event system.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/sdk/ads/LocalAdsProvider.h"
#include "engine/sdk/adsui/CanvasAdPresenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/sdk/AdsRecorder.h"

namespace engine::sdk {
namespace {

constexpr float kRewardedSeconds = 0.5f;  // 30 test frames
// Fifteen frames more than the countdown takes, so it has surely run out by then.
constexpr int kFramesPastTheEnd = 45;

// Starts a provider whose ads are drawn by a CanvasAdPresenter, with the first loads done and
// their lines cleared. Tests advance whole engine frames, because the countdown, the object
// lifetimes and the queued callbacks all move with them.
class CanvasAdsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The expected positions below depend on this size, which is two thirds of the 1920 x 1080
        // reference in both directions.
        Screen::SetSize(1280, 720);
        presenter = std::make_shared<CanvasAdPresenter>(
            CanvasAdPresenterSettings{.rewardedSeconds = kRewardedSeconds});
        provider = std::make_unique<LocalAdsProvider>(presenter);
        provider->SetCallbacks(adstest::Recorder(events));
        provider->Initialize({"test-app", {}}, [] {});
        Engine::Steps(4);
        ASSERT_TRUE(provider->IsRewardedReady());
        ASSERT_TRUE(provider->IsInterstitialReady());
        events.clear();
    }

    // Throws when there is no overlay, because a function that returns a reference cannot use the
    // ASSERT macros; GoogleTest reports the exception as a failure of the running test. The
    // overlay is looked up on each call, since the presenter may have built a new one.
    AdOverlay& overlay() const {
        AdOverlay* o = presenter->overlay();
        if (!o) throw std::runtime_error("no overlay");
        return *o;
    }

    // The component must belong to a UI object, one whose transform is a RectTransform. The y axis
    // runs up from the bottom: a strip at x 320, y 640 with a size of 640 x 80 gives (640, 680).
    static Vector2 CenterOf(const Component* c) {
        // Callers ask right after a show or a banner move, with no frame between, so the layout
        // has to be brought up to date before the rectangle is read.
        UISystem::Rebuild();
        Rect r = dynamic_cast<RectTransform*>(c->transform())->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    // Press and release go to the event system directly and at the same point, with no engine
    // frame between them, so the caller decides when time moves on.
    static void Click(Vector2 at) {
        EventSystem::Process(-1, at, true);
        EventSystem::Process(-1, at, false);
    }

    // A click, then the frames for its callbacks; nothing may arrive inside the click or its frame.
    void ClickAndWait(Vector2 at) {
        // Counts the lines instead of expecting none, so a test may click while earlier events are
        // still in the list.
        const size_t before = events.size();
        Click(at);
        EXPECT_EQ(events.size(), before) << "a callback ran inside the click";
        Engine::Step();
        EXPECT_EQ(events.size(), before) << "a callback ran in the frame of the click";
        Engine::Steps(2);
    }

    // The objects of the full-screen ad that are on screen, by name.
    std::vector<std::string> Shown() const {
        // Names are added in a fixed order: panel, skip, close, progress. Tests can therefore
        // compare the result with a literal list. With the panel hidden the result is empty.
        std::vector<std::string> names;
        AdOverlay& o = overlay();
        if (!o.fullScreenPanel()->activeInHierarchy()) return names;
        names.push_back("panel");
        if (o.skipButton()->gameObject()->activeInHierarchy()) names.push_back("skip");
        if (o.closeButton()->gameObject()->activeInHierarchy()) names.push_back("close");
        if (o.progressFill()->gameObject()->activeInHierarchy()) names.push_back("progress");
        return names;
    }

    std::shared_ptr<CanvasAdPresenter> presenter;
    std::unique_ptr<LocalAdsProvider> provider;
    std::vector<std::string> events;
};

const std::string kRewardedImpression = "rewarded impression 0.0005 estimated rewarded local local-rewarded";

// One way through a rewarded ad on the overlay: how long to wait, which button to click, what must
// be visible at that moment and which lines must result.
struct RewardedPath {
    const char* name;
    int framesBeforeClick;
    bool clickSkip;  // else the close button
    std::vector<std::string> shownAtClick;
    std::vector<std::string> expected;
};

void PrintTo(const RewardedPath& p, std::ostream* os) {
    *os << p.name;
}

class CanvasRewardedPathTest : public CanvasAdsTest, public ::testing::WithParamInterface<RewardedPath> {};

TEST_P(CanvasRewardedPathTest, GivesExactlyTheseCallbacksInLaterFrames) {
    const RewardedPath& p = GetParam();
    provider->ShowRewarded();
    // A rewarded ad opens with a skip button and no close button; the close button takes its place
    // once the countdown has ended.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"panel", "skip", "progress"}));
    EXPECT_EQ(overlay().title()->text(), "Rewarded video");
    EXPECT_TRUE(events.empty()) << "a callback ran inside the show call";
    Engine::Steps(p.framesBeforeClick);
    ASSERT_EQ(Shown(), p.shownAtClick);
    // The second name tells the two states apart: {"panel", "close", "progress"} means watched,
    // {"panel", "skip", "progress"} means still counting.
    const bool watched = p.shownAtClick.size() > 1 && p.shownAtClick[1] == "close";
    // The bar may be full only together with the close button. After 10 of about 30 frames it is
    // roughly a third full, so the next check holds for both cases.
    EXPECT_EQ(overlay().progressFill()->fillAmount >= 1.0f, watched);
    EXPECT_GT(overlay().progressFill()->fillAmount, 0.0f);

    Button* button = p.clickSkip ? overlay().skipButton() : overlay().closeButton();
    ClickAndWait(CenterOf(button));
    Engine::Steps(kFramesPastTheEnd);  // a skipped ad's countdown must not finish later
    // The reload after the show falls within these frames and is not part of the path.
    std::erase(events, "rewarded loaded");
    EXPECT_EQ(events, p.expected);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(overlay().isShowingFullScreen());
}

// WatchedToTheEnd clicks about 15 frames after the countdown has ended, Skipped about 20 frames
// before.
INSTANTIATE_TEST_SUITE_P(Paths, CanvasRewardedPathTest,
                         ::testing::Values(RewardedPath{"WatchedToTheEnd",
                                                        kFramesPastTheEnd,
                                                        false,
                                                        {"panel", "close", "progress"},
                                                        {"rewarded shown", kRewardedImpression,
                                                         "rewarded completed", "rewarded closed"}},
                                           RewardedPath{
                                               "Skipped",
                                               10,
                                               true,
                                               {"panel", "skip", "progress"},
                                               {"rewarded shown", kRewardedImpression, "rewarded closed"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasAdsTest, ARewardedAdCompletesInALaterFrameThanItsEndAndWaitsForTheClose) {
    provider->ShowRewarded();
    // These frames bring the shown and impression lines, which are then cleared so that the
    // completed line stands alone later.
    Engine::Steps(3);
    events.clear();
    int frames = 3;  // since the show
    // The skip button going inactive marks the end of the countdown. The limit of 100 frames keeps
    // a countdown that never ends from hanging the test.
    while (overlay().skipButton()->gameObject()->activeSelf() && frames < 100) {
        Engine::Step();
        ++frames;
        EXPECT_TRUE(events.empty()) << "completed arrived in the frame the countdown ended";
    }
    // 0.5 s at 60 frames a second is 30 frames; one frame either way is allowed for where the
    // count begins and for rounding.
    EXPECT_NEAR(frames, kRewardedSeconds * 60, 1);  // fixed 1/60 s test frames
    EXPECT_EQ(overlay().countdownText()->text(), "Reward earned");
    Engine::Steps(2);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded completed"}));
    // A full second without a click: the reward has been given, but the ad must stay up until the
    // viewer closes it.
    Engine::Steps(60);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded completed"})) << "closed without the player";
    EXPECT_TRUE(overlay().isShowingFullScreen());
}

TEST_F(CanvasAdsTest, AnInterstitialClosesOnlyWhenItsCloseButtonIsClicked) {
    // The game's own button under the overlay must never see the clicks meant for the ad.
    GameObject* gameCanvas = GameObject::Create("GameCanvas");
    gameCanvas->AddComponent<RectTransform>();
    gameCanvas->AddComponent<Canvas>();
    GameObject* under = GameObject::Create("Under");
    auto* underRect = under->AddComponent<RectTransform>();
    underRect->SetParent(gameCanvas->transform(), false);
    // Anchors at both corners with no extra size stretch the button over the whole canvas, so a
    // click that got through the ad would count wherever it landed.
    underRect->anchorMin = {0, 0};
    underRect->anchorMax = {1, 1};
    underRect->sizeDelta = {0, 0};
    under->AddComponent<UIImage>();
    int gameClicks = 0;
    under->AddComponent<Button>()->onClick.AddListener([&gameClicks] { ++gameClicks; });

    provider->ShowInterstitial();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"panel", "close"}));
    EXPECT_EQ(overlay().title()->text(), "Advertisement");
    ClickAndWait({640, 360});  // on the ad, not on its button
    // Two seconds pass to show that neither time nor a click elsewhere on the ad closes it.
    Engine::Steps(120);
    EXPECT_EQ(events, (std::vector<std::string>{
                          "interstitial shown",
                          "interstitial impression 0.0005 estimated interstitial local local-interstitial"}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"panel", "close"}));
    events.clear();

    ClickAndWait(CenterOf(overlay().closeButton()));
    std::erase(events, "interstitial loaded");
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial closed"}));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(gameClicks, 0);
    // The same point now reaches the game. This also proves that the count of zero above came from
    // the overlay and not from a button that could not be clicked.
    Click({640, 360});
    EXPECT_EQ(gameClicks, 1) << "the closed overlay still covers the game";
}

TEST_F(CanvasAdsTest, BannerStripsSitAtTheirPositionUnderFullScreenAdsAndGoAwayOnRelease) {
    struct Case {
        BannerPosition position;
        Vector2 expectedCenter;  // the strip is 960 x 120 at the 1920 x 1080 reference: 640 x 80 here
    };
    // Top centre lies half a strip below the upper edge: 720 - 40 = 680. Top right lies half a
    // strip in from the right: 1280 - 320 = 960.
    const Case cases[] = {{BannerPosition::TopCenter, {640, 680}},
                          {BannerPosition::BottomLeft, {320, 40}},
                          {BannerPosition::TopRight, {960, 680}},
                          {BannerPosition::Centered, {640, 360}}};
    int bannerId = 0;  // the provider numbers its banners from 1
    for (const Case& c : cases) {
        SCOPED_TRACE(BannerPositionName(c.position));
        ++bannerId;
        auto banner = provider->CreateBanner();
        ASSERT_TRUE(banner);
        banner->SetPosition(c.position);
        banner->Activate();
        // Each round releases its banner, so the count is 1 here every time although the ids keep
        // rising.
        ASSERT_EQ(overlay().bannerCount(), 1);
        RectTransform* strip = overlay().bannerStrip(bannerId);
        ASSERT_NE(strip, nullptr);
        Vector2 center = CenterOf(strip);
        EXPECT_NEAR(center.x, c.expectedCenter.x, 0.5f);
        EXPECT_NEAR(center.y, c.expectedCenter.y, 0.5f);
        // In-game ad surfaces yield only to elements on this layer, so the strip must be on it to
        // keep taps from going through.
        EXPECT_EQ(strip->gameObject()->layer(), LayerMask::NameToLayer("UI"));
        auto hits = EventSystem::RaycastAll(center);
        ASSERT_FALSE(hits.empty());
        // The hit may be an object inside the strip, so the test asks for descent from it.
        EXPECT_TRUE(hits.front().gameObject->transform()->IsChildOf(*strip));

        // Release hides the strip at once, but the object is gone only after the next step. The
        // raw pointer is therefore used before that step and the Ref after it.
        GameObject* stripObject = strip->gameObject();
        Ref<GameObject> stripRef = stripObject;
        banner->Release();
        EXPECT_EQ(overlay().bannerCount(), 0);
        EXPECT_FALSE(stripObject->activeInHierarchy());
        Engine::Step();
        EXPECT_FALSE(stripRef.exists());
    }

    // A banner stays under a full-screen ad, which takes the taps over it.
    auto banner = provider->CreateBanner();
    banner->SetPosition(BannerPosition::TopCenter);
    banner->Activate();
    provider->ShowInterstitial();
    // The centre of the top strip, where both the banner and the full-screen panel lie; the front
    // hit decides who gets the tap.
    auto hits = EventSystem::RaycastAll({640, 680});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, overlay().fullScreenPanel());
}

TEST_F(CanvasAdsTest, TheOverlayOutlivesSceneLoadsAboveTheGamesCanvases) {
    GameObject* gameCanvas = GameObject::Create("GameCanvas");
    gameCanvas->AddComponent<RectTransform>();
    // A high sorting order for the game's canvas; the overlay must not be placed beneath it.
    gameCanvas->AddComponent<Canvas>()->sortingOrder = 100;
    provider->ShowInterstitial();
    ContentErrors errors;
    // Registers an empty scene under a name, so the load below has something to find without a
    // file on disk.
    ASSERT_TRUE(
        ContentDatabase::AddFile("scenes/Next.scene.json", R"({"name": "Next", "objects": []})", errors));
    auto op = SceneManager::LoadSceneAsync("Next");
    Engine::Steps(3);
    ASSERT_TRUE(op->isDone() && !op->failed());
    ASSERT_NE(presenter->overlay(), nullptr);
    EXPECT_TRUE(overlay().isShowingFullScreen());
    EXPECT_EQ(Canvas::ActiveCanvases().back(), overlay().GetComponent<Canvas>());
    // The ad must still work after the load, not just be visible: its button has to reach the
    // provider.
    ClickAndWait(CenterOf(overlay().closeButton()));
    // The lines from the show are still in the list, so this looks for the one line instead of
    // comparing everything.
    EXPECT_NE(std::find(events.begin(), events.end(), "interstitial closed"), events.end());
}

TEST_F(CanvasAdsTest, AnOverlayDestroyedUnderAnAdClosesItAndIsBuiltAgainForTheNext) {
    provider->ShowInterstitial();
    Engine::Steps(2);
    events.clear();
    // Destroys the overlay from outside while the ad is up. The provider must still hear of a
    // close, or it would go on treating the ad as shown and refuse the next one.
    Destroy(overlay().gameObject());
    Engine::Steps(4);
    std::erase(events, "interstitial loaded");
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial closed"}));
    // Asks the presenter directly, as the fixture's helper would throw. No new overlay is built
    // until an ad needs one.
    EXPECT_EQ(presenter->overlay(), nullptr);

    ASSERT_TRUE(provider->IsInterstitialReady());
    provider->ShowInterstitial();
    ASSERT_NE(presenter->overlay(), nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"panel", "close"}));
}

}  // namespace
}  // namespace engine::sdk
