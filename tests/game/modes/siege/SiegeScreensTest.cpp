// The siege screen's views: wave counter and countdown, score and level, allied units, the base's health
// bar, the level-up reward screen with its slots, and the death panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SiegeFixture.h"
#include "engine/core/Instantiate.h"
#include "game/modes/sandbox/SpawnMeManager.h"
#include "game/modes/siege/NumberOfUnitsReward.h"
#include "game/modes/siege/SiegeBase.h"
#include "game/modes/siege/SiegeBaseHealthUi.h"
#include "game/modes/siege/SiegeDeathPanel.h"
#include "game/modes/siege/SiegeLevelRewardUiSlotsProvider.h"
#include "game/modes/siege/SiegeLevelRewards.h"
#include "game/modes/siege/SiegeLevelRewardsUi.h"
#include "game/modes/siege/SiegeScore.h"
#include "game/modes/siege/SiegeScoreUi.h"
#include "game/modes/siege/SiegeSpawnUnitsManager.h"
#include "game/modes/siege/SiegeUnitsCountUi.h"
#include "game/modes/siege/SiegeWaveUi.h"
#include "game/modes/siege/SiegeWavesManager.h"
#include "tests/support/ContentHelpers.h"

namespace siegetest {
namespace {

using engine::Engine;

// Builds small siege objects in code, points the views at them and reads the resulting texts, fill
// amounts and active flags. Objects start inactive, get their components and references, and are
// switched on last, so enabling code meets finished wiring. The wave manager, score or base is
// activated before the view that shows it, because no test hands the view a reference to it. From
// there a score change, damage, a registered unit or stepped frames drives the model, and the view
// is read back. Tests that loop over cases reset the engine first, so a case starts without the
// previous objects and score.
class SiegeScreensTest : public SiegeFixture {
  protected:
    // A wave manager whose every wave holds one enemy that never dies, so a started wave stays active.
    SiegeWavesManager* BuildWaves(float timeBetweenWaves) {
        // The enemy sets up its own health from _startHp. Nothing in these tests damages it, which
        // is what keeps a started wave active.
        testsupport::AddContent("templates/Enemy.template.json", R"({"name": "Enemy", "components": [
          {"type": "HealthController", "_initSelf": true, "_startHp": 10}, {"type": "SiegeEnemy"}]})");
        config = std::make_unique<SiegeWavesConfig>();
        config->timeBetweenWaves = timeBetweenWaves;
        SiegeWaveData wave;
        wave.enemiesData.push_back({});
        wave.enemiesData[0].count = 1;
        wave.enemiesData[0].enemyPrefab =
            engine::Ref(testsupport::Template("templates/Enemy.template.json")->GetComponent<SiegeEnemy>());
        // One entry is enough for any number of waves: a wave number past the end of the list uses
        // the last entry.
        config->wavesDataList = {wave};

        engine::GameObject* o = Inactive("Waves");
        auto* spawner = o->AddComponent<SiegeEnemySpawner>();
        spawner->spawnPoints.emplace_back(Object("Point")->transform());
        auto* manager = o->AddComponent<SiegeWavesManager>();
        manager->enemySpawner = engine::Ref(spawner);
        // The manager gets a reference to the config, not ownership. The fixture's config member
        // keeps it alive.
        manager->siegeWavesConfig = engine::Ref(config.get());
        o->SetActive(true);
        return manager;
    }
    // Adds a score with 100 points per level, plus the spawner it refers to, on the object passed
    // in. The object stays inactive, so the caller can add more components beside the score, as
    // the reward test does, and must activate it afterwards.
    SiegeScore* BuildScore(engine::GameObject* o) {
        auto* score = o->AddComponent<SiegeScore>();
        score->scorePerLevel = 100;
        score->enemySpawner = engine::Ref(o->AddComponent<SiegeEnemySpawner>());
        return score;
    }
    // Returns the view still inactive, so the caller decides when it is enabled and can change
    // fields such as waveActiveTimerText before that.
    SiegeWaveUi* WaveView() {
        engine::GameObject* o = Inactive("WaveView");
        auto* view = o->AddComponent<SiegeWaveUi>();
        view->waveCountdownText = engine::Ref(Label("Countdown", o));
        view->waveNumberText = engine::Ref(Label("Number", o));
        view->waveCountdownImage = engine::Ref(Object("Fill", o)->AddComponent<engine::UIImage>());
        return view;
    }

    // Owns the data behind the manager's siegeWavesConfig, so it has to outlive the manager's use
    // of it. A further BuildWaves call replaces it, which is why the looping test resets the
    // engine before building again.
    std::unique_ptr<SiegeWavesConfig> config;
};

TEST_F(SiegeScreensTest, WaveViewShowsTheCountdownAsMinutesAndSecondsAndItsShare) {
    SiegeWavesManager* manager = BuildWaves(76.5f);
    SiegeWaveUi* view = WaveView();
    Engine::Step();  // the first countdown starts
    view->gameObject()->SetActive(true);
    Engine::Steps(36);  // 75.9 s left
    // At 60 frames a second, 36 frames take 0.6 s off 76.5 s. The step before them starts the
    // countdown without using any of it.
    ASSERT_NEAR(manager->GetTimeUntilNextWave(), 75.9f, 1e-3f);
    EXPECT_EQ(view->waveNumberText->text(), "Wave 1");
    // 75.9 s is one minute and 15.9 s. The fraction is dropped, since rounding would give 01:16.
    EXPECT_EQ(view->waveCountdownText->text(), "01:15");
    // The fill is the share of time left, here about 0.992, so it shrinks towards zero as the wave
    // approaches.
    EXPECT_NEAR(view->waveCountdownImage->fillAmount, 75.9f / 76.5f, 1e-5f);

    engine::Time::SetTimeScale(0);
    // Frames still run while time stands still. At normal speed these 120 would take two seconds
    // off and the text would read 01:13.
    Engine::Steps(120);
    EXPECT_EQ(view->waveCountdownText->text(), "01:15") << "the paused countdown stands still";
    engine::Time::SetTimeScale(1);
    // One running second takes 75.9 s to 74.9 s. Had the pause leaked into the countdown, 72.9 s
    // would be left and the text would read 01:12.
    Engine::Steps(60);
    EXPECT_EQ(view->waveCountdownText->text(), "01:14");
}

TEST_F(SiegeScreensTest, WaveViewShowsTheActiveTextDuringAWave) {
    // The empty string stands for leaving the view's own text alone, which is expected to be
    // "Active". The second case replaces it.
    for (const char* activeText : {"", "Fighting"}) {
        engine::ResetEngineForTests();
        SiegeWavesManager* manager = BuildWaves(0.5f);
        SiegeWaveUi* view = WaveView();
        if (*activeText) view->waveActiveTimerText = activeText;
        view->gameObject()->SetActive(true);
        // Runs past the 0.5 s countdown, so the checks below look at a wave in progress.
        StepSeconds(0.7f);
        ASSERT_TRUE(manager->GetWaveActive());
        EXPECT_EQ(view->waveCountdownText->text(), *activeText ? activeText : "Active");
        EXPECT_EQ(view->waveNumberText->text(), "Wave 1");
        // An upper bound, not an equality, leaves room for a last countdown step that ends
        // slightly past zero.
        EXPECT_LE(view->waveCountdownImage->fillAmount, 0.0f) << "the fill keeps its last countdown value";
    }
}

TEST_F(SiegeScreensTest, ScoreViewShowsLevelScoreWithinItAndTheFill) {
    // The first field goes into SetScore; the other three are what the view should show for it.
    struct Case {
        float set;
        const char* level;
        const char* text;
        float fill;
    };
    // With 100 points per level, 250 makes two full levels and leaves 50, so the text is 50/100
    // and the fill 0.5. The 12.5 case shows that fractions are kept, while whole numbers print
    // without decimals.
    for (const Case& c : std::vector<Case>{
             {40, "0", "40/100", 0.4f}, {12.5f, "0", "12.5/100", 0.125f}, {250, "2", "50/100", 0.5f}}) {
        engine::ResetEngineForTests();
        SiegeScore* score = BuildScore(Inactive("Score"));
        score->gameObject()->SetActive(true);
        engine::GameObject* o = Inactive("ScoreView");
        auto* view = o->AddComponent<SiegeScoreUi>();
        view->levelText = engine::Ref(Label("Level", o));
        view->scoreText = engine::Ref(Label("Score", o));
        view->scoreFillImage = engine::Ref(Object("Fill", o)->AddComponent<engine::UIImage>());
        o->SetActive(true);
        EXPECT_EQ(view->scoreText->text(), "0/100") << "refreshed when enabled";
        // No frame is stepped before the checks, so the view has to follow the score change at
        // once.
        score->SetScore(c.set);
        EXPECT_EQ(view->levelText->text(), c.level) << c.set;
        EXPECT_EQ(view->scoreText->text(), c.text);
        EXPECT_FLOAT_EQ(view->scoreFillImage->fillAmount, c.fill);
    }
}

TEST_F(SiegeScreensTest, UnitsViewFollowsTheCountAndTheCap) {
    engine::GameObject* siege = Inactive("Siege");
    auto* registry = siege->AddComponent<SpawnMeManager>();
    auto* units = siege->AddComponent<SiegeSpawnUnitsManager>();
    units->spawnMeManager = engine::Ref(registry);
    // This number is the starting cap on the right of the text. The left side counts registered
    // units and is still 0 when the view is enabled.
    units->spawnUnitsOnStart = 3;
    siege->SetActive(true);
    engine::GameObject* o = Inactive("UnitsView");
    auto* view = o->AddComponent<SiegeUnitsCountUi>();
    view->unitsCountText = engine::Ref(Label("Units", o));
    o->SetActive(true);
    EXPECT_EQ(view->unitsCountText->text(), "Ally units 0/3");
    for (int i = 0; i < 2; ++i)
        registry->RegisterWandMe(Object("Unit")->AddComponent<WandMe>());
    EXPECT_EQ(view->unitsCountText->text(), "Ally units 2/3");
    // Raises the cap from 3 to 4 and leaves the count at 2. The text must follow this change as
    // well as registrations.
    units->IncreaseMaxSpawnUnitsCount(1);
    EXPECT_EQ(view->unitsCountText->text(), "Ally units 2/4");
}

TEST_F(SiegeScreensTest, BaseHealthBarFollowsTheBase) {
    engine::GameObject* baseObject = Inactive("Base");
    HealthController* health = Health(baseObject, 100);
    baseObject->AddComponent<SiegeBase>();
    baseObject->SetActive(true);
    Engine::Step();
    engine::GameObject* o = Inactive("BaseBar");
    auto* bar = o->AddComponent<SiegeBaseHealthUi>();
    bar->_sliderFillImage = engine::Ref(o->AddComponent<engine::UIImage>());
    o->SetActive(true);
    health->TakeDamage(50);
    // 50 of 100 health is left. The bar is read without another frame, so it has to react to the
    // damage itself.
    EXPECT_FLOAT_EQ(bar->_sliderFillImage->fillAmount, 0.5f);
}

TEST_F(SiegeScreensTest, RewardScreenOffersEveryRewardInOrderAndEachSlotPicksItsOwn) {
    // The slot refers to its button, labels and icon by id among its own children, which lets the
    // test read and press the parts through the slot.
    testsupport::AddContent("templates/RewardSlot.template.json", R"({"name": "RewardSlot", "components": [
        {"type": "SiegeLevelRewardUiSlot", "button": {"ref": "button"}, "nameText": {"ref": "name"},
         "descriptionText": {"ref": "description"}, "iconImage": {"ref": "icon"}}],
      "children": [
        {"name": "Button", "components": [{"type": "Image"}, {"type": "Button", "id": "button"}]},
        {"name": "Name", "components": [{"type": "TextLabel", "id": "name"}]},
        {"name": "Description", "components": [{"type": "TextLabel", "id": "description"}]},
        {"name": "Icon", "components": [{"type": "Image", "id": "icon"}]}]})");
    engine::GameObject* siege = Inactive("Siege");
    SiegeScore* score = BuildScore(siege);
    auto* rewards = siege->AddComponent<SiegeLevelRewards>();
    rewards->siegeScore = engine::Ref(score);
    std::vector<NumberOfUnitsReward*> offered;
    // List order matters: slot i is later expected to hold offered[i].
    for (const char* name : {"More", "Even more", "Most"}) {
        offered.push_back(Object(name)->AddComponent<NumberOfUnitsReward>());
        offered.back()->rewardName = name;
        offered.back()->rewardDescription = std::string(name) + " units";
        rewards->siegeRewards.emplace_back(offered.back());
    }
    siege->SetActive(true);

    engine::GameObject* screen = Inactive("RewardScreen");
    auto* view = screen->AddComponent<SiegeLevelRewardsUi>();
    engine::GameObject* panel = Object("Panel", screen);
    // Starts closed, so finding it active after the score change proves that the level-up opened
    // it.
    panel->SetActive(false);
    auto* provider = Object("Slots", screen)->AddComponent<SiegeLevelRewardUiSlotsProvider>();
    provider->slotTemplate = engine::Ref(
        testsupport::Template("templates/RewardSlot.template.json")->GetComponent<SiegeLevelRewardUiSlot>());
    provider->slotsParent = engine::Ref(panel->transform());
    view->rewardsPanel = engine::Ref(panel);
    // The reference is written with the base provider type, because deduction from the pointer
    // would give the derived type.
    view->slotsProvider = engine::Ref<SlotsProvider<SiegeLevelRewardUiSlot>>(provider);
    view->newLevelText = engine::Ref(Label("New", screen));
    view->previousLevelText = engine::Ref(Label("Previous", screen));
    screen->SetActive(true);

    int claimed[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        offered[size_t(i)]->OnRewardClaimed.Subscribe([&claimed, i] { ++claimed[i]; });
    for (int pick = 0; pick < 3; ++pick) {
        // SetScore sets the points within the current level and keeps levels already gained.
        // Setting 100 again therefore gains one more level on each pass: 1, 2, then 3.
        score->SetScore(100);
        ASSERT_TRUE(panel->activeSelf());
        EXPECT_EQ(view->newLevelText->text(), std::to_string(pick + 1));
        EXPECT_EQ(view->previousLevelText->text(), std::to_string(pick));
        const auto& slots = provider->GetSlots();
        ASSERT_EQ(slots.size(), 3u) << "slots are reused from one choice to the next";
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(slots[i]->GetReward(), offered[i]);
            EXPECT_EQ(slots[i]->nameText->text(), offered[i]->rewardName);
            EXPECT_EQ(slots[i]->descriptionText->text(), offered[i]->rewardDescription);
        }
        Engine::Step();  // the slots wire their buttons on their first frame
        // A different slot is pressed on each pass, so a slot tied to the wrong reward would show
        // in the claim counts.
        slots[size_t(pick)]->button->Press();
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FALSE(Paused());
    }
    EXPECT_EQ(claimed[0] + claimed[1] + claimed[2], 3);
    // The total alone would also be 3 if one reward had been claimed three times.
    EXPECT_TRUE(claimed[0] == 1 && claimed[1] == 1 && claimed[2] == 1);
    // The subscribers hold a reference to the local claimed array, so they are removed before it
    // goes out of scope.
    for (NumberOfUnitsReward* reward : offered)
        reward->OnRewardClaimed.Clear();
}

TEST_F(SiegeScreensTest, DeathPanelShowsTheWaveReachedAndThePointsWithinTheLevel) {
    SiegeWavesManager* manager = BuildWaves(100);
    SiegeScore* score = BuildScore(Inactive("Score"));
    score->gameObject()->SetActive(true);
    Engine::Step();
    // Set after the first frame because starting a countdown raises the counter. Set earlier, 7
    // would have become 8.
    manager->currentWaveIndex = 7;
    // 230 points make two full levels and 30 towards the next, and the panel shows only the 30.
    score->SetScore(230);

    engine::GameObject* o = Inactive("DeathPanel");
    auto* panel = o->AddComponent<SiegeDeathPanel>();
    panel->_waveReachedText = engine::Ref(Label("Wave", o));
    panel->_scoreText = engine::Ref(Label("Score", o));
    o->SetActive(true);
    EXPECT_EQ(panel->_waveReachedText->text(), "7");
    EXPECT_EQ(panel->_scoreText->text(), "30");

    // The score changes while the panel is disabled, so the new text can only come from the
    // refresh on enabling.
    o->SetActive(false);
    score->SetScore(45.5f);
    o->SetActive(true);
    EXPECT_EQ(panel->_scoreText->text(), "45.5") << "refreshed at every enable";
}

}  // namespace
}  // namespace siegetest
