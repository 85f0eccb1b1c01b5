// The offers after a death or a loss (revive, siege revive, weapon respawn, weapon offer), the game-over
// panel with its best score, and the story restart panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelsFixture.h"
#include "engine/core/Instantiate.h"
#include "game/core/combat/HealthController.h"
#include "game/core/events/EventManager.h"
#include "game/core/save/PlayerData.h"
#include "game/core/scenes/GameFlowManager.h"
#include "game/modes/progression/ScoreCounter.h"
#include "game/player/controllers/PlayerController.h"
#include "game/player/weapons/WeaponController.h"
#include "game/screens/DeathPanel.h"
#include "game/screens/RevivePanel.h"
#include "game/screens/StoryRestartPanel.h"
#include "game/screens/UniversalRevivePanel.h"
#include "game/screens/WeaponOfferPanel.h"
#include "game/screens/WeaponRespawnPanel.h"
#include "tests/support/ContentHelpers.h"

namespace {

using engine::Engine;
using panelstest::PanelsFixture;

// Every panel is built inactive under one root with its references filled in by hand, and the
// UIManager is added last because it works over the panels already there. Tests show a panel by
// type and press its buttons directly. The buttons are wired in a frame after the panel's first
// show, so a test steps once before its first press.
class OfferPanelsTest : public PanelsFixture {
  protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        root = Object("UI");
        revive = Offer<RevivePanel>("Revive");
        revive->_reviveButton = engine::Ref(Button("ReviveButton", revive->gameObject()));
        revive->_continueButton = engine::Ref(Button("ContinueButton", revive->gameObject()));
        universal = Offer<UniversalRevivePanel>("UniversalRevive");
        universal->_reviveButton = engine::Ref(Button("ReviveButton", universal->gameObject()));
        universal->_continueButton = engine::Ref(Button("ContinueButton", universal->gameObject()));
        respawn = Offer<WeaponRespawnPanel>("WeaponRespawn");
        respawn->_adButton = engine::Ref(Button("AdButton", respawn->gameObject()));
        respawn->_skipButton = engine::Ref(Button("SkipButton", respawn->gameObject()));
        offer = Offer<WeaponOfferPanel>("WeaponOffer");
        offer->_adButton = engine::Ref(Button("AdButton", offer->gameObject()));
        offer->_skipButton = engine::Ref(Button("SkipButton", offer->gameObject()));

        engine::GameObject* deathObject = Object("Death", root);
        deathObject->SetActive(false);
        death = deathObject->AddComponent<DeathPanel>();
        death->_recordScoreText = engine::Ref(Label("Record", deathObject));
        death->_scoreText = engine::Ref(Label("Score", deathObject));
        death->_newRecordBlock = engine::Ref(Object("NewRecord", deathObject));
        // The event asset is registered and then looked up by path, so the test holds the very
        // object given to the panel and can compare pointers.
        testsupport::AddContent("data/GameOver.asset.json", R"({"type": "EventInfo"})");
        std::string error;
        gameOver =
            dynamic_cast<EventInfo*>(engine::ContentDatabase::FindAsset("data/GameOver.asset.json", error));
        // A fatal failure inside SetUp makes GoogleTest skip the test body, so no test runs with
        // the null manager this early return leaves behind.
        ASSERT_TRUE(gameOver) << error;
        death->_gameOverEvent = engine::Ref(gameOver);
        manager = Manager(root);
    }

    // A hidden offer with a five-second countdown and its slider.
    template <class T>
    T* Offer(const char* name) {
        engine::GameObject* o = Object(name, root);
        o->SetActive(false);
        T* panel = o->AddComponent<T>();
        panel->_countdownSlider = engine::Ref(Slider(o));
        return panel;
    }
    // A player whose revive is seen as full health again.
    HealthController* Player() {
        // The frame has to run between setting the 100-point maximum and the damage. The hit then
        // leaves 100 - 40 = 60, which a test reads as "not revived", while a revive brings back
        // 100. The step also advances a running countdown, so tests call this before showing a
        // panel.
        engine::GameObject* o = Object("Player");
        auto* health = o->AddComponent<HealthController>();
        auto* player = o->AddComponent<PlayerController>();
        player->_maxHp = 100;
        player->_disableShowingToolAtStart = true;
        Engine::Step();
        health->TakeDamage(40);
        return health;
    }
    static std::string SliderText(CountdownOfferPanel* panel) {
        return panel->_countdownSlider->_countText->text();
    }
    static float SliderFill(CountdownOfferPanel* panel) {
        return panel->_countdownSlider->_sliderFillImage->fillAmount;
    }
    static void Press(const engine::Ref<engine::Button>& button) { button->Press(); }

    engine::GameObject* root = nullptr;
    RevivePanel* revive = nullptr;
    UniversalRevivePanel* universal = nullptr;
    WeaponRespawnPanel* respawn = nullptr;
    WeaponOfferPanel* offer = nullptr;
    DeathPanel* death = nullptr;
    EventInfo* gameOver = nullptr;
    UIManager* manager = nullptr;
};

// The siege revive's three events, in the order they were raised, heard while the log lives.
struct EventLog {
    // The handlers capture this, so a log must not be copied or moved, and the panel has to
    // outlive it because the destructor goes back to it to unsubscribe.
    explicit EventLog(UniversalRevivePanel* p) : panel(p) {
        ids[0] = panel->OnReviveCounted.Subscribe([this] { events.push_back("counted"); });
        ids[1] = panel->OnReviveDeclined.Subscribe([this] { events.push_back("declined"); });
        ids[2] = panel->OnHideEvent.Subscribe([this] { events.push_back("hidden"); });
    }
    ~EventLog() {
        panel->OnReviveCounted.Unsubscribe(ids[0]);
        panel->OnReviveDeclined.Unsubscribe(ids[1]);
        panel->OnHideEvent.Unsubscribe(ids[2]);
    }
    UniversalRevivePanel* panel;
    engine::SubscriptionId ids[3];
    std::vector<std::string> events;
};

// Showing the panel makes the first update at once, from 5 to 4.9. With 0.1 taken each time, the
// fiftieth update stands at about zero and does not yet end the offer; the fifty-first reaches 5 -
// 5.1 = -0.1, a fill of about -0.02, and ends it. The countdown has to ignore the time scale,
// which is 0 while the offer is open.
TEST_F(OfferPanelsTest, CountdownRunsOnRealTimeWhilePausedAndDeclinesAfterFiftyOneUpdates) {
    EventLog log(universal);
    manager->ShowPanel<UniversalRevivePanel>();
    EXPECT_TRUE(Paused());
    EXPECT_EQ(SliderText(universal), "5") << "the first update happens inside Show";
    EXPECT_FLOAT_EQ(SliderFill(universal), 4.9f / 5);

    int updates = 1;
    float lastFill = SliderFill(universal);
    std::string lastText;
    // Six seconds of frames is a cap, so a countdown that does not end fails the test instead of
    // hanging it. IsCounting is checked before each step, so the update that ends the offer is
    // still recorded by the body.
    for (int frame = 0; frame < 60 * 6 && universal->IsCounting(); ++frame) {
        Engine::Step();
        // Frames come more often than updates, so a changed fill is what counts one. The text
        // would not do, as it moves only by whole numbers.
        if (SliderFill(universal) != lastFill) {
            ++updates;
            lastFill = SliderFill(universal);
            lastText = SliderText(universal);
        }
    }
    EXPECT_EQ(updates, 51);
    EXPECT_EQ(lastText, "0") << "the last update shows a time just below zero";
    EXPECT_LT(lastFill, 0);
    EXPECT_EQ(log.events, (std::vector<std::string>{"declined", "hidden"}));
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(universal->gameObject()->activeSelf());
}

// With no time to count, the offer is already over, hidden and unpaused when ShowPanel returns, so
// a caller that wants the outcome has to subscribe before the show.
TEST_F(OfferPanelsTest, ATimeOfZeroOrLessEndsTheOfferInsideShow) {
    for (float time : {0.0f, -1.0f}) {
        universal->_reviveTime = time;
        manager->ShowPanel<UniversalRevivePanel>();
        EXPECT_FALSE(universal->gameObject()->activeSelf()) << time;
        EXPECT_FALSE(Paused()) << time;
        EventLog late(universal);  // a listener added after the show hears nothing
        Engine::Steps(30);
        EXPECT_TRUE(late.events.empty()) << time;
    }
}

TEST_F(OfferPanelsTest, SiegeReviveRaisesExactlyOneOutcomeBeforeItsHideEvent) {
    EventLog log(universal);
    sdk->SetRewardedReady(true);

    manager->ShowPanel<UniversalRevivePanel>();
    Engine::Step();  // the buttons are wired on the first frame
    Press(universal->_reviveButton);
    EXPECT_EQ(ads->requestedRewardedPlacement(), AdPlacement::Revive);
    CompleteAd();
    // No frame is needed before the next press, because the buttons were wired during the first
    // show.
    manager->ShowPanel<UniversalRevivePanel>();
    Press(universal->_continueButton);
    EXPECT_EQ(log.events, (std::vector<std::string>{"counted", "hidden", "declined", "hidden"}));

    log.events.clear();
    manager->ShowPanel<UniversalRevivePanel>();
    // HideInternal is the quiet way out: the pause is lifted, but nothing is raised. The frames
    // that follow outlast the five seconds, so a countdown left running would show up as a
    // decline.
    universal->HideInternal();
    Engine::Steps(60 * 6);
    EXPECT_TRUE(log.events.empty()) << "hidden by another panel: no outcome, no hide event";
    EXPECT_FALSE(Paused());
}

// An ad request leaves the countdown and the other button working, so the offer can end while the
// ad is still open. The completion then reaches an offer that is already over and must be ignored,
// or there would be a second outcome. The first half ends by timeout, the second by the continue
// button.
TEST_F(OfferPanelsTest, AnAdCompletedAfterTheOfferEndedChangesNothing) {
    EventLog log(universal);
    sdk->SetRewardedReady(true);
    universal->_reviveTime = 0.3f;
    manager->ShowPanel<UniversalRevivePanel>();
    Engine::Step();
    Press(universal->_reviveButton);  // the request does not stop the countdown
    Engine::Steps(30);
    ASSERT_EQ(log.events, (std::vector<std::string>{"declined", "hidden"}));
    CompleteAd();
    EXPECT_EQ(log.events, (std::vector<std::string>{"declined", "hidden"}));

    HealthController* health = Player();
    manager->ShowPanel<RevivePanel>();
    Engine::Step();
    Press(revive->_reviveButton);
    Press(revive->_continueButton);
    ASSERT_TRUE(death->gameObject()->activeSelf());
    CompleteAd();
    EXPECT_TRUE(Paused()) << "the game-over panel keeps the game paused";
    EXPECT_FLOAT_EQ(health->Hp(), 60) << "no revive behind the game-over panel";
}

TEST_F(OfferPanelsTest, ReviveTimingOutActsLikeItsContinueButton) {
    for (bool byButton : {false, true}) {
        manager->ShowPanel<RevivePanel>();
        EXPECT_TRUE(Paused());
        Engine::Step();
        std::vector<float> scales;
        // Samples the time scale at the moment an event is sent. A single entry of 1 shows that
        // one event was sent, after the revive panel had lifted its pause and before the game-over
        // panel set its own.
        EventManager::GlobalSendEvent.Subscribe(
            [&](EventInfo*, engine::Object*) { scales.push_back(engine::Time::timeScale()); });
        if (byButton)
            Press(revive->_continueButton);
        else
            Engine::Steps(60 * 6);
        EXPECT_FALSE(revive->gameObject()->activeSelf()) << byButton;
        EXPECT_TRUE(death->gameObject()->activeSelf()) << byButton;
        EXPECT_EQ(scales, std::vector<float>{1}) << "unpaused for an instant before the game-over panel";
        EXPECT_TRUE(Paused()) << byButton;
        // The handler refers to this round's scales, so it has to be removed before that vector
        // goes out of scope.
        EventManager::GlobalSendEvent.Clear();
        death->Hide();
    }
}

TEST_F(OfferPanelsTest, CompletedAdsReviveAndTheRespawnOfferArmsFirst) {
    HealthController* health = Player();
    sdk->SetRewardedReady(true);
    manager->ShowPanel<RevivePanel>();
    Engine::Step();
    Press(revive->_reviveButton);
    CompleteAd();
    EXPECT_FALSE(revive->gameObject()->activeSelf());
    EXPECT_FALSE(Paused());
    EXPECT_FLOAT_EQ(health->Hp(), 100);
    EXPECT_FALSE(death->gameObject()->activeSelf());

    health->TakeDamage(40);
    WeaponController::SetArmedState(false);
    manager->ShowPanel<WeaponRespawnPanel>();
    EXPECT_TRUE(Paused());
    Engine::Step();
    Press(respawn->_adButton);
    EXPECT_EQ(ads->requestedRewardedPlacement(), AdPlacement::WeaponOnStart);
    CompleteAd();
    EXPECT_FALSE(respawn->gameObject()->activeSelf());
    EXPECT_FALSE(Paused());
    EXPECT_FLOAT_EQ(health->Hp(), 100);
    // The revive's spawn has used the armed flag by now, so it is not read here.

    health->TakeDamage(40);
    manager->ShowPanel<WeaponRespawnPanel>();
    Engine::Step();
    Press(respawn->_skipButton);
    EXPECT_FLOAT_EQ(health->Hp(), 100) << "a skip revives unarmed";
}

// The callback given to Init runs once per ending: the skip makes 1, the timeout 2 and the
// completed ad 3. Pausing is left to the caller, so the panel is tried first in a paused game and
// then in a running one.
TEST_F(OfferPanelsTest, WeaponOfferNeitherPausesNorUnpausesAndContinuesOnEveryEnding) {
    int continued = 0;
    offer->Init([&] { ++continued; });
    sdk->SetRewardedReady(true);
    offer->_reviveTime = 0.5f;

    GameFlowManager::PauseGame(true);
    manager->ShowPanel<WeaponOfferPanel>();
    Engine::Step();
    Press(offer->_skipButton);
    EXPECT_TRUE(Paused()) << "left as it was";
    GameFlowManager::PauseGame(false);

    manager->ShowPanel<WeaponOfferPanel>();
    EXPECT_FALSE(Paused());
    Engine::Steps(60);
    EXPECT_EQ(continued, 2) << "the countdown's end continues too";

    // Cleared first, so that a true flag afterwards can only come from the completed ad.
    WeaponController::SetArmedState(false);
    manager->ShowPanel<WeaponOfferPanel>();
    Press(offer->_adButton);
    CompleteAd();
    EXPECT_TRUE(WeaponController::IsArmedOnSpawn());
    EXPECT_EQ(continued, 3);
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    EXPECT_EQ(SliderText(offer), "") << "the weapon offers show no number";
}

TEST_F(OfferPanelsTest, OnlyTheGameOverAndStoryRestartPanelsHideTheBanner) {
    engine::GameObject* restartObject = Object("Restart", root);
    restartObject->SetActive(false);
    restartObject->AddComponent<StoryRestartPanel>();
    // The manager made in SetUp was added before this panel existed, so a second one takes its
    // place for the rest of the test.
    manager = Manager(root);  // registers the restart panel too

    struct Case {
        const char* panel;
        // ShowPanel picks the panel by its template argument, which a table cannot store; a lambda
        // without captures converts to this plain function pointer, which it can.
        void (*show)(UIManager*);
        bool hidesBanner;
    };
    const Case cases[] = {
        {"RevivePanel", [](UIManager* m) { m->ShowPanel<RevivePanel>(); }, true},
        {"UniversalRevivePanel", [](UIManager* m) { m->ShowPanel<UniversalRevivePanel>(); }, false},
        {"WeaponRespawnPanel", [](UIManager* m) { m->ShowPanel<WeaponRespawnPanel>(); }, false},
        {"WeaponOfferPanel", [](UIManager* m) { m->ShowPanel<WeaponOfferPanel>(); }, false},
        {"DeathPanel", [](UIManager* m) { m->ShowPanel<DeathPanel>(); }, true},
        {"StoryRestartPanel", [](UIManager* m) { m->ShowPanel<StoryRestartPanel>(); }, true},
    };
    for (const Case& c : cases) {
        // Shown again each round, so that a panel which hid it in the round before does not affect
        // the next check.
        ads->ShowBanner(engine::sdk::BannerPosition::BottomCenter);
        ASSERT_TRUE(AdsManager::BannerIsShown());
        c.show(manager);
        EXPECT_EQ(!AdsManager::BannerIsShown(), c.hidesBanner) << c.panel;
        for (PanelUI* shown : manager->activePanels())
            shown->Hide();
    }
}

struct ScoreCase {
    float score;
    int record;
    const char* recordShown;
    const char* scoreShown;
    bool newRecord;
    // The best score stored afterwards: the rounded score if it beats the record, otherwise the
    // old record.
    int saved;
};

class DeathPanelTest : public OfferPanelsTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(DeathPanelTest, ShowsTheRecordAsItStoodAndSavesOnlyAStrictlyHigherScore) {
    const ScoreCase& c = GetParam();
    PlayerData::SetMaxScore(c.record);
    // The test gives the panel no reference to this counter, so the counter has to exist before
    // the show for its score to be found.
    auto* counter = Object("Score")->AddComponent<ScoreCounter>();
    counter->_score = c.score;
    int gameOvers = 0;
    EventManager::GlobalSendEvent.Subscribe(
        [&](EventInfo* e, engine::Object* payload) { gameOvers += e == gameOver && payload == nullptr; });

    manager->ShowPanel<DeathPanel>();
    EXPECT_EQ(gameOvers, 1);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(death->_recordScoreText->text(), c.recordShown);
    EXPECT_EQ(death->_scoreText->text(), c.scoreShown);
    EXPECT_EQ(death->_newRecordBlock->activeSelf(), c.newRecord);
    EXPECT_EQ(PlayerData::MaxScore(), c.saved);
    death->Hide();
    EXPECT_FALSE(Paused());
}

// For 99.2 against 99 the score becomes 100, which is above 99: the record still reads 99, the
// new-record block appears and 100 is saved. The pairs 100 and 100, and 0 and 0, are ties, so
// neither sets a record.
INSTANTIATE_TEST_SUITE_P(Scores, DeathPanelTest,
                         ::testing::Values(ScoreCase{120, 100, "100", "120", true, 120},
                                           ScoreCase{100, 100, "100", "100", false, 100},
                                           ScoreCase{99.2f, 99, "99", "100", true, 100},  // rounded up first
                                           ScoreCase{0, 0, "0", "0", false, 0}));

}  // namespace
