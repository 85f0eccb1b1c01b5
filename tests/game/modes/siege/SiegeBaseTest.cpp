// The siege base and its defeat: healing while held by the wand, the unit cap on wand spawns, the loss
// through the revive offer to the death panel, and the two rewarded-ad buttons of the siege screen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SiegeFixture.h"
#include "engine/core/Instantiate.h"
#include "game/core/ui/MySlider.h"
#include "game/core/ui/UIManager.h"
#include "game/modes/sandbox/SpawnMeManager.h"
#include "game/modes/siege/HealBaseAdButton.h"
#include "game/modes/siege/IncreaseUnitsAdButton.h"
#include "game/modes/siege/SiegeBase.h"
#include "game/modes/siege/SiegeBaseWandMe.h"
#include "game/modes/siege/SiegeGameStateManager.h"
#include "game/modes/siege/SiegeLoseUi.h"
#include "game/modes/siege/SiegeSpawnUnitsManager.h"
#include "game/player/controllers/PlayerController.h"
#include "game/player/wand/MagicWand.h"
#include "game/screens/UniversalRevivePanel.h"

namespace siegetest {
namespace {

using engine::Engine;

// Builds a small siege in code and drives it through damage, grabs, unit registrations and button
// presses, then reads the state back from the components. BuildSiege is the base every test starts
// from; BuildPlayer adds the wand whose spawning the unit cap switches off, and BuildScreens adds
// the revive offer and the death panel. A killed base runs through the loss manager to the offer,
// which pauses the clock, and from there either to a revive or to the death panel. Tests that loop
// over cases reset the engine and call the builders again for each case.
class SiegeBaseTest : public SiegeFixture {
  protected:
    // The base (100 hit points), the loss manager and the unit cap over a wand registry, all awake.
    void BuildSiege(int spawnUnitsOnStart = 3) {
        engine::GameObject* baseObject = Inactive("Base");
        baseHealth = Health(baseObject, 100);
        base = baseObject->AddComponent<SiegeBase>();
        baseWandMe = baseObject->AddComponent<SiegeBaseWandMe>();
        baseWandMe->baseHealth = engine::Ref(baseHealth);
        baseWandMe->healSpeedWhileGrab = 5;

        engine::GameObject* managers = Inactive("Siege");
        registry = managers->AddComponent<SpawnMeManager>();
        units = managers->AddComponent<SiegeSpawnUnitsManager>();
        units->spawnMeManager = engine::Ref(registry);
        units->spawnUnitsOnStart = spawnUnitsOnStart;
        state = managers->AddComponent<SiegeGameStateManager>();
        state->siegeBase = engine::Ref(base);

        // Everything is wired by now, so the components wake with their references set. The step
        // gives the health controller its first frame, after which the base counts as alive and
        // can take damage.
        baseObject->SetActive(true);
        managers->SetActive(true);
        Engine::Step();
    }
    // The player with a wand; its health is at 60 of 100.
    void BuildPlayer() {
        engine::GameObject* o = Inactive("Player");
        playerHealth = o->AddComponent<HealthController>();
        auto* player = o->AddComponent<PlayerController>();
        player->_maxHp = 100;
        player->_disableShowingToolAtStart = true;
        wand = Object("Wand")->AddComponent<MagicWand>();
        player->_wand = engine::Ref(wand);
        o->SetActive(true);
        Engine::Step();
        // Leaves a gap below the maximum, so that a revive back to 100 can be told from a player
        // who was never touched.
        playerHealth->TakeDamage(40);
    }
    // The siege screen's lose view with its death panel, and the revive offer under a panel manager.
    void BuildScreens(float reviveTime = 5) {
        engine::GameObject* root = Object("UI");
        // Starts inactive, so RevivePanelShown is false until a loss opens the offer.
        engine::GameObject* offer = Inactive("Revive", root);
        revive = offer->AddComponent<UniversalRevivePanel>();
        revive->_reviveTime = reviveTime;
        engine::GameObject* slider = Object("Slider", offer);
        auto* bar = slider->AddComponent<MySlider>();
        bar->_sliderFillImage = engine::Ref(slider->AddComponent<engine::UIImage>());
        bar->_countText = engine::Ref(Label("Count", slider));
        revive->_countdownSlider = engine::Ref(bar);
        revive->_reviveButton = engine::Ref(Button("ReviveButton", offer));
        revive->_continueButton = engine::Ref(Button("ContinueButton", offer));
        // Added last because the root is already active; the offer has to stand complete under it
        // by then.
        root->AddComponent<UIManager>();

        engine::GameObject* screen = Inactive("SiegeScreen");
        // The panel itself is active inside an inactive screen. It is the lose view that must hide
        // it once the screen is switched on.
        restartPanel = Object("RestartPanel", screen);
        screen->AddComponent<SiegeLoseUi>()->restartPanel = engine::Ref(restartPanel);
        screen->SetActive(true);
        Engine::Step();
    }
    // Registers units directly, without casting the wand. Each registration is a count change of
    // its own, so the cap is checked after every unit and not once for the batch.
    std::vector<WandMe*> SpawnUnits(int count) {
        std::vector<WandMe*> spawned;
        for (int i = 0; i < count; ++i) {
            spawned.push_back(Object("Unit")->AddComponent<WandMe>());
            registry->RegisterWandMe(spawned.back());
        }
        return spawned;
    }
    bool RevivePanelShown() const { return revive->gameObject()->activeSelf(); }

    // The builders fill these in, and a pointer stays null in a test that skips its builder. After
    // an engine reset the old values are stale until the builder has run again.
    HealthController* baseHealth = nullptr;
    SiegeBase* base = nullptr;
    SiegeBaseWandMe* baseWandMe = nullptr;
    SpawnMeManager* registry = nullptr;
    SiegeSpawnUnitsManager* units = nullptr;
    SiegeGameStateManager* state = nullptr;
    HealthController* playerHealth = nullptr;
    MagicWand* wand = nullptr;
    UniversalRevivePanel* revive = nullptr;
    engine::GameObject* restartPanel = nullptr;
};

TEST_F(SiegeBaseTest, HoldingTheBaseHealsItOnGameTimeOnly) {
    BuildSiege();
    baseHealth->TakeDamage(50);
    baseWandMe->OnGrab();
    StepSeconds(2);
    // 50 + 2 * 5 = 60. One frame heals about 0.08 points, so the tolerance allows for a frame or
    // two at either end of the grab.
    EXPECT_NEAR(baseHealth->Hp(), 60, 0.2f) << "2 s at 5 hit points per second";

    engine::Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_NEAR(baseHealth->Hp(), 60, 0.2f) << "paused: no game time, no healing";
    // The clock must run again before the release is checked; on a stopped clock the hit points
    // would stand still whether or not the release worked.
    engine::Time::SetTimeScale(1);

    baseWandMe->OnRelease();
    const float released = baseHealth->Hp();
    StepSeconds(1);
    EXPECT_EQ(baseHealth->Hp(), released);
    EXPECT_FALSE(baseWandMe->IsHealing());
}

TEST_F(SiegeBaseTest, WandSpawningStopsAtTheCapAndResumesBelowIt) {
    struct Case {
        int cap;
        int spawned;
        bool spawnOffAfter;
    };
    // With a cap of 3, two units leave the wand on and the third turns it off, so reaching the cap
    // is enough. With a cap of 0 the first unit already turns it off.
    for (const Case& c : std::vector<Case>{{3, 2, false}, {3, 3, true}, {0, 1, true}}) {
        engine::ResetEngineForTests();
        BuildSiege(c.cap);
        BuildPlayer();
        int updates = 0;
        const engine::SubscriptionId counting = units->OnUpdatedEvent.Subscribe([&] { ++updates; });
        EXPECT_FALSE(wand->SpawnDisabled()) << "no check runs before the first count change";
        SpawnUnits(c.spawned);
        EXPECT_EQ(wand->SpawnDisabled(), c.spawnOffAfter)
            << "cap " << c.cap << ", " << c.spawned << " spawned";
        // The update event is raised for every registration, including those that do not change
        // whether the wand may spawn.
        EXPECT_EQ(updates, c.spawned);
        units->OnUpdatedEvent.Unsubscribe(counting);  // the reset's removals still raise it
    }
}

TEST_F(SiegeBaseTest, RemovingOrLosingAUnitAtTheCapLetsTheWandSpawnAgain) {
    // A unit can leave the count in two ways, by its object being destroyed or by its death being
    // reported while the object stays. Either one has to free a place, from 3 back to 2.
    for (bool destroyed : {true, false}) {
        engine::ResetEngineForTests();
        BuildSiege(3);
        BuildPlayer();
        std::vector<WandMe*> spawned = SpawnUnits(3);
        ASSERT_TRUE(wand->SpawnDisabled());
        if (destroyed) {
            engine::Destroy(spawned[0]->gameObject());  // the wand's remove tool
            // The destruction waits for the end of the frame, so the place becomes free only after
            // this step. The reported death below needs none.
            Engine::Step();
        } else {
            registry->UnregisterWandMe(spawned[0]);  // a unit that died
        }
        EXPECT_FALSE(wand->SpawnDisabled()) << (destroyed ? "removed" : "died");
    }
}

TEST_F(SiegeBaseTest, RaisingTheCapChecksAgainstTheCurrentCount) {
    BuildSiege(2);
    BuildPlayer();
    SpawnUnits(2);
    ASSERT_TRUE(wand->SpawnDisabled());
    // No unit is registered or removed here, so the raise itself has to compare the 2 existing
    // units with the new cap of 3 and release the wand.
    units->IncreaseMaxSpawnUnitsCount(1);
    EXPECT_EQ(units->GetMaxSpawnUnits(), 3);
    EXPECT_FALSE(wand->SpawnDisabled());
}

TEST_F(SiegeBaseTest, DecliningTheReviveShowsTheDeathPanelAndLetsTheSiegeRun) {
    StartAds();
    BuildSiege();
    BuildScreens();
    int losses = 0;
    state->OnGameLostEvent.Subscribe([&] { ++losses; });
    EXPECT_FALSE(restartPanel->activeSelf()) << "hidden when the lose view is enabled";

    baseHealth->Kill();
    // No frame has run since Kill: the loss event, the offer and the pause all happen inside that
    // call.
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(RevivePanelShown());
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(restartPanel->activeSelf());

    Engine::Step();  // the offer's buttons are wired on its first frame
    revive->_continueButton->Press();
    EXPECT_TRUE(restartPanel->activeSelf());
    EXPECT_FALSE(RevivePanelShown());
    // Declining lifts the pause although the base stays dead, so the siege goes on behind the
    // death panel.
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(baseHealth->IsDeath()) << "no revive behind the death panel";
}

TEST_F(SiegeBaseTest, WatchedReviveRestoresBaseAndPlayerAndLossesRepeat) {
    StartAds();
    BuildSiege();
    BuildPlayer();
    BuildScreens();
    // The second pass shows that a revive makes the base and the loss handling ready for another
    // defeat; a loss that could be raised only once would fail here.
    for (int loss = 1; loss <= 2; ++loss) {
        baseHealth->Kill();
        ASSERT_TRUE(RevivePanelShown()) << "loss " << loss;
        Engine::Step();
        revive->_reviveButton->Press();
        // The reward is reported a frame or more after the ad ends, so the checks depend on the
        // steps this helper runs.
        CompleteAd();
        EXPECT_FALSE(baseHealth->IsDeath()) << "loss " << loss;
        EXPECT_EQ(baseHealth->Hp(), 100);
        EXPECT_EQ(playerHealth->Hp(), 100) << "the player is revived too";
        EXPECT_FALSE(restartPanel->activeSelf());
        EXPECT_FALSE(Paused());
        // Puts the player back to 60, so the next pass again has something to restore.
        playerHealth->TakeDamage(40);
    }
}

TEST_F(SiegeBaseTest, AnOfferWithNoTimeLeftStillEndsOnTheDeathPanel) {
    StartAds();
    BuildSiege();
    // With no time to count down the offer must not open at all. The loss goes straight to the
    // death panel within Kill, with no frame and no button press.
    BuildScreens(0);
    baseHealth->Kill();
    EXPECT_FALSE(RevivePanelShown());
    EXPECT_TRUE(restartPanel->activeSelf());
}

// Both buttons follow the same path: a press requests a rewarded ad for the button's own
// placement, and the reward comes once the ad has been watched.
TEST_F(SiegeBaseTest, AdButtonsAskForTheirPlacementAndGrantTheirReward) {
    struct Case {
        const char* name;
        AdPlacement placement;
        std::function<engine::Button*(engine::GameObject*)> add;
        // Runs after the siege is built and before the button exists, to create the state that the
        // reward should change.
        std::function<void()> before;
        std::function<void()> check;
    };
    // The lambdas capture the fixture and not the pointers, because baseHealth and units are
    // assigned anew for every case. Healing starts from 100 - 70 = 30 and must end at 100; the
    // unit cap starts at 3 and must end at 4.
    const std::vector<Case> cases = {
        {"heal", AdPlacement::SiegeHealBase,
         [](engine::GameObject* o) {
             o->AddComponent<HealBaseAdButton>();
             return o->GetComponent<engine::Button>();
         },
         [this] { baseHealth->TakeDamage(70); }, [this] { EXPECT_EQ(baseHealth->Hp(), 100); }},
        {"units", AdPlacement::SiegeIncreaseUnitsCapacity,
         [](engine::GameObject* o) {
             o->AddComponent<IncreaseUnitsAdButton>();
             return o->GetComponent<engine::Button>();
         },
         [] {}, [this] { EXPECT_EQ(units->GetMaxSpawnUnits(), 4); }},
    };
    for (const Case& c : cases) {
        engine::ResetEngineForTests();
        // Has to follow the reset, which would otherwise take the ads manager away again.
        StartAds();
        BuildSiege(3);
        c.before();
        engine::GameObject* o = Object(c.name);
        o->AddComponent<engine::UIImage>();
        o->AddComponent<engine::Button>();
        engine::Button* button = c.add(o);  // finds the button on its own object
        Engine::Step();
        button->Press();
        // Checked while the ad is still open, before any reward can have been given.
        EXPECT_EQ(ads->requestedRewardedPlacement(), c.placement) << c.name;
        CompleteAd();
        c.check();
    }
}

TEST_F(SiegeBaseTest, HealAdFillsHitPointsButDoesNotUndoADeath) {
    BuildSiege();
    HealBaseAdButton* button = Object("Heal")->AddComponent<HealBaseAdButton>();
    baseHealth->Kill();
    // Called directly, so the reward is tested without an ad or a button.
    button->OnAdShown();
    EXPECT_TRUE(baseHealth->IsDeath());
    // Refilling a dead base must still leave an ordinary number, neither infinite nor NaN.
    EXPECT_TRUE(std::isfinite(baseHealth->Hp()));
}

}  // namespace
}  // namespace siegetest
