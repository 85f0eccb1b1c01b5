// The periodic full-screen ad: its period and countdown on game time, the label on real time, the
// remote switch, late-ready ads, restarts, and the banner a scene shows when enabled.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Text.h"
#include "game/core/scenes/GameFlowManager.h"
#include "game/core/ui/TextBlock.h"
#include "game/screens/AdsTimer.h"
#include "game/screens/BannerSceneController.h"
#include "game/screens/GamePanel.h"
#include "game/services/ads/AdsManager.h"
#include "tests/game/screens/menu/ScreensFixture.h"
#include "tests/support/ContentHelpers.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

// The period in seconds, written into the ads manager by SetUp. The tests step just short of it or
// just past it, so changing it also means checking the sums with fixed seconds, such as kPeriod -
// 2.2f.
constexpr float kPeriod = 5;

// Drives an AdsTimer against a scripted ads service. The timer counts its period down, runs a
// three-second countdown that puts text on the game panel's label, and then asks for an
// interstitial. Tests move time on with Seconds() and watch the timer's state, the label and the
// recorded service calls separately, because each of the three can stop without the others.
class AdsTimerTest : public menutest::ScreensTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because the lines below use the UI manager, the ads manager
        // and the scripted ads it provides. The game panel is shown since it holds the countdown
        // label.
        ScreensTest::SetUp();
        UIManager::Instance->ShowPanel<GamePanel>();
        AdsManager::Instance->_timerAdShowDelaySec = kPeriod;
        ads->SetInterstitialReady(true);
        timer = GameObject::Create("Timer")->AddComponent<AdsTimer>();
    }
    // Runs 60 frames per second of test time. Adding a half rounds to the nearest frame, so 1.1 s
    // gives 66 frames even if the float product lands just below a whole number.
    static void Seconds(float s) { engine::Engine::Steps(int(s * 60 + 0.5f)); }
    static GameObject* LabelObject() { return Panel<GamePanel>()->AdTimerBlock()->gameObject(); }
    static std::string LabelText() { return Panel<GamePanel>()->AdTimerBlock()->_text->text(); }
    // Counts every interstitial shown, whatever its placement; the first test checks the placement
    // separately.
    int TimerAds() const { return Calls("ShowInterstitial"); }
    // Activates the timer and runs its period out, so that the countdown has just begun.
    void StartCountdown() {
        timer->Activate();
        Seconds(kPeriod);
        // One spare frame, because the summed frame times may end a hair short of the period. The
        // ASSERT below leaves just this helper when it fails, and the calling test goes on.
        engine::Engine::Step();
        ASSERT_TRUE(timer->IsCountingDown());
    }

    AdsTimer* timer = nullptr;
};

TEST_F(AdsTimerTest, AfterThePeriodCountsDownOnTheLabelThenShowsTheTimerAd) {
    engine::LogCapture logs;
    timer->Activate();
    EXPECT_TRUE(logs.Has(LogLevel::Info, "Ads Timer Activated"));
    Seconds(kPeriod - 0.2f);
    EXPECT_FALSE(timer->IsCountingDown());
    EXPECT_FALSE(LabelObject()->activeSelf());
    // 4.8 + 0.3 = 5.1 s, so the countdown is about 0.1 s old. The one-second steps that follow
    // read the label at about 1.1 s and 2.1 s, clear of the moments when the number changes.
    Seconds(0.3f);
    ASSERT_TRUE(timer->IsCountingDown());
    EXPECT_TRUE(LabelObject()->activeSelf());
    EXPECT_EQ(LabelText(), "Ads in 3...");
    Seconds(1);
    EXPECT_EQ(LabelText(), "Ads in 2...");
    Seconds(1);
    EXPECT_EQ(LabelText(), "Ads in 1...");
    EXPECT_EQ(TimerAds(), 0);
    // This brings the countdown to about 3.2 s, past its end at 3 s.
    Seconds(1.1f);
    EXPECT_EQ(TimerAds(), 1);
    EXPECT_EQ(AdsManager::Instance->requestedInterstitialPlacement(), AdPlacement::Timer);
    EXPECT_FALSE(LabelObject()->activeSelf());
    EXPECT_FALSE(timer->IsCountingDown());

    // The next period starts when the countdown ends.
    Seconds(kPeriod - 0.6f);
    EXPECT_FALSE(timer->IsCountingDown());
    Seconds(0.8f);
    EXPECT_TRUE(timer->IsCountingDown());
}

TEST_F(AdsTimerTest, PauseHoldsThePeriodAndTheCountdownWhileTheLabelHidesOnRealTime) {
    timer->Activate();
    Seconds(1);
    GameFlowManager::PauseGame(true);
    const float left = timer->TimeLeft();
    Seconds(20);
    EXPECT_FLOAT_EQ(timer->TimeLeft(), left);
    GameFlowManager::PauseGame(false);

    // One second had run before the pause and five more run now, so the countdown is about one
    // second old when the game is paused again.
    Seconds(kPeriod);
    ASSERT_TRUE(timer->IsCountingDown());
    GameFlowManager::PauseGame(true);
    // The label finishes its three seconds in real time while the countdown keeps its remaining
    // two seconds or so of game time. The ad waits for those to run out after the pause.
    Seconds(3.2f);
    EXPECT_FALSE(LabelObject()->activeSelf()) << "the label keeps real time";
    EXPECT_TRUE(timer->IsCountingDown());
    Seconds(10);
    EXPECT_EQ(TimerAds(), 0);
    GameFlowManager::PauseGame(false);
    Seconds(3.2f);
    EXPECT_EQ(TimerAds(), 1) << "the ad follows once the game runs again";
}

TEST_F(AdsTimerTest, SwitchedOffDuringTheCountdownItEndsWithoutAnAd) {
    StartCountdown();
    // The switch is turned off with the countdown already running, so it has to be looked at again
    // when the countdown ends, not just when it starts.
    AdsManager::Instance->_showTimerAd = false;
    Seconds(3.2f);
    EXPECT_FALSE(timer->IsCountingDown());
    EXPECT_FALSE(LabelObject()->activeSelf());
    EXPECT_EQ(TimerAds(), 0);
    Seconds(kPeriod * 3);
    EXPECT_FALSE(timer->IsCountingDown()) << "no countdown while switched off";

    // The two settings block the ad independently. With _showTimerAd on again, the disabled flag
    // alone must keep the countdown from starting.
    AdsManager::Instance->SetIsTimerAdDisabled(true);
    AdsManager::Instance->_showTimerAd = true;
    Seconds(kPeriod * 2);
    EXPECT_FALSE(timer->IsCountingDown()) << "nor while the timer ad is disabled";
}

TEST_F(AdsTimerTest, AdReadyLateComesAfterTheCountdownFromThatFrame) {
    ads->SetInterstitialReady(false);
    timer->Activate();
    // Four periods pass with no ad ready, so TimeLeft falls to about -15 instead of stopping at
    // zero or starting over. That is why a single frame is enough once an ad is ready.
    Seconds(kPeriod * 4);
    EXPECT_FALSE(timer->IsCountingDown());
    EXPECT_LT(timer->TimeLeft(), 0.0f) << "the period goes on running out";
    ads->SetInterstitialReady(true);
    engine::Engine::Step();
    EXPECT_TRUE(timer->IsCountingDown());
    Seconds(3.1f);
    EXPECT_EQ(TimerAds(), 1);
}

TEST_F(AdsTimerTest, ActivateOrDeactivateDuringTheCountdownCancelsItsAd) {
    StartCountdown();
    Seconds(1);
    // Activating again puts the full 5 s back and drops the running countdown with its ad. The
    // label was one second into its show time and is left to finish the other two.
    timer->Activate();
    EXPECT_FALSE(timer->IsCountingDown());
    EXPECT_FLOAT_EQ(timer->TimeLeft(), kPeriod);
    EXPECT_TRUE(LabelObject()->activeSelf());
    Seconds(2.2f);
    EXPECT_FALSE(LabelObject()->activeSelf()) << "the label ends its own show time";
    EXPECT_EQ(TimerAds(), 0);

    // With the 2.2 s above, this makes 5.2 s since the second Activate, so the new countdown is
    // about 0.2 s old when Deactivate cancels it.
    Seconds(kPeriod - 2.2f + 0.2f);
    ASSERT_TRUE(timer->IsCountingDown());
    timer->Deactivate();
    EXPECT_FALSE(timer->IsActive());
    Seconds(kPeriod * 2);
    EXPECT_EQ(TimerAds(), 0);
    EXPECT_FALSE(timer->IsCountingDown());
}

TEST_F(AdsTimerTest, ADeactivatedTimerHidesItsLabelAndCountsDownAgainOnceBack) {
    StartCountdown();
    // Switching the object off, unlike calling Activate, hides the label at once. The countdown is
    // dropped too, and four seconds would have been enough for its ad.
    timer->gameObject()->SetActive(false);
    EXPECT_FALSE(LabelObject()->activeSelf());
    Seconds(4);
    EXPECT_EQ(TimerAds(), 0);
    timer->gameObject()->SetActive(true);
    engine::Engine::Step();
    // The period is not restarted by re-enabling, so the countdown begins on the next frame and
    // runs its full three seconds again.
    EXPECT_TRUE(timer->IsCountingDown()) << "the period had run out already";
    Seconds(3.1f);
    EXPECT_EQ(TimerAds(), 1);
}

TEST_F(AdsTimerTest, ActivatesItselfOnItsFirstFrameOnlyWhenAsked) {
    for (bool onStart : {true, false}) {
        GameObject* object = GameObject::Create("OwnTimer");
        // The object is inactive while the option is set, so the component can't come to life
        // before _activateOnStart has its value.
        object->SetActive(false);
        auto* own = object->AddComponent<AdsTimer>();
        own->_activateOnStart = onStart;
        object->SetActive(true);
        EXPECT_FALSE(own->IsActive()) << "not before its first frame";
        engine::Engine::Step();
        EXPECT_EQ(own->IsActive(), onStart);
    }
}

TEST_F(AdsTimerTest, BannerControllerShowsItsBannerEachTimeItIsEnabled) {
    // The scene is registered as content and then loaded, so the banner position goes through the
    // scene reader: TopRight in the scene arrives at the ads service as top_right.
    testsupport::AddContent("scenes/Shop.scene.json", R"({"name": "Shop", "objects": [
      {"name": "Banner", "components": [{"type": "BannerSceneController", "_adPosition": "TopRight"}]}]})");
    testsupport::LoadScene("Shop");
    EXPECT_EQ(ads->activeBannerCount(), 1);
    EXPECT_EQ(ads->calls().back(), "banner 1 Activate");
    // The position has to be set before the banner is activated, hence the second-last call.
    // Enabling the object again makes banner 2 in the same order, and the active count stays at 1.
    EXPECT_EQ(ads->calls()[ads->calls().size() - 2], "banner 1 SetPosition top_right");

    GameObject* banner = GameObject::Find("Banner");
    banner->SetActive(false);
    banner->SetActive(true);
    EXPECT_EQ(ads->activeBannerCount(), 1) << "the earlier banner made way";
    EXPECT_EQ(ads->calls()[ads->calls().size() - 2], "banner 2 SetPosition top_right");
}

}  // namespace
