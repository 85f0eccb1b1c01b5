// The HUD read-outs: health bars, the boss countdown, level and experience, rolling counters and boost
// slots.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/io/PreferenceStore.h"
#include "engine/log/LogCapture.h"
#include "game/core/save/PlayerData.h"
#include "game/npc/boss/LevelBoss.h"
#include "game/screens/BoostSlotUI.h"
#include "game/screens/BossTimerUI.h"
#include "game/screens/ExpIndicator.h"
#include "game/screens/HealthIndicatorUi.h"
#include "game/screens/HealthSlider.h"
#include "game/screens/LevelIndicator.h"
#include "game/screens/MoneyIndicator.h"

namespace hudtest {

// A bar whose source the test chooses.
class ChosenHealthBar : public HealthIndicatorUi {
    ENGINE_CLASS(ChosenHealthBar, HealthIndicatorUi)
  public:
    // Static, so it outlives the bar and the test that set it. TearDown clears it to keep the next
    // test from starting with a source.
    static inline engine::Ref<HealthController> source;

  protected:
    // Null until a test chooses a source, which plays the part of a bar enabled before its owner
    // exists.
    HealthController* Health() override { return source.get(); }
};
ENGINE_REGISTER(ChosenHealthBar, "HudTest.ChosenHealthBar") {}

}  // namespace hudtest

namespace {

using hudtest::ChosenHealthBar;

engine::Text* Label(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::TextLabel>();
}

// Gives each test an empty preference store in a folder of its own, so saved money or experience
// cannot leak from one test into another.
class HudTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep runs in parallel from sharing a folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("hud-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same name may have left behind.
        std::filesystem::remove_all(folder_);
        ASSERT_TRUE(engine::PreferenceStore::Get().Open(folder_));
    }
    void TearDown() override {
        ChosenHealthBar::source.reset();
        // The store is closed before its folder is deleted.
        engine::PreferenceStore::Get().Close();
        std::filesystem::remove_all(folder_);
    }
    // Starts at full health, so Health(40) after 10 damage reads "30/40".
    static HealthController* Health(float hp) {
        auto* health = engine::GameObject::Create("Body")->AddComponent<HealthController>();
        health->Init(hp);
        return health;
    }
    // A slider with a count text and its fill image.
    template <class T>
    static T* Bar(engine::GameObject* object) {
        auto* bar = object->AddComponent<T>();
        bar->_sliderFillImage = engine::Ref(object->AddComponent<engine::UIImage>());
        bar->_countText = engine::Ref(engine::GameObject::Create("Count")->AddComponent<engine::TextLabel>());
        return bar;
    }

    std::filesystem::path folder_;
};

TEST_F(HudTest, HealthBarFollowsItsSourceFromEnableAndRoundsUp) {
    engine::GameObject* object = engine::GameObject::Create("Bar");
    // Kept inactive while its parts are attached, so the first enable happens when the test asks
    // for it.
    object->SetActive(false);
    ChosenHealthBar* bar = Bar<ChosenHealthBar>(object);
    object->SetActive(true);  // no source yet: nothing shown, nothing followed
    HealthController* health = Health(40);
    // Set while the bar is already enabled. The bar looks for its source only on enable, so the
    // damage that follows leaves the text empty.
    ChosenHealthBar::source = engine::Ref(health);
    health->TakeDamage(10);
    EXPECT_EQ(bar->_countText->text(), "");

    // Switching off and on makes the bar look again. It shows the current health at once, without
    // waiting for a change.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(bar->_countText->text(), "30/40");
    health->TakeDamage(0.5f);
    EXPECT_EQ(bar->_countText->text(), "30/40") << "29.5 rounds up";
    // Only the text is rounded. The fill keeps the exact value, 29.5 of 40.
    EXPECT_FLOAT_EQ(bar->_sliderFillImage->fillAmount, 29.5f / 40);
    health->Reset();
    EXPECT_EQ(bar->_countText->text(), "40/40");
    object->SetActive(false);
    // Health really drops to 20 here, so the unchanged text shows that the bar has let go of its
    // source.
    health->TakeDamage(20);
    EXPECT_EQ(bar->_countText->text(), "40/40") << "a disabled bar stops following";
}

TEST_F(HudTest, HealthSliderHidesWhileFullAndOnDeath) {
    HealthController* health = Health(50);
    engine::GameObject* view = engine::GameObject::Create("View");
    auto* slider = engine::GameObject::Create("Slider")->AddComponent<HealthSlider>();
    slider->_view = engine::Ref(view);
    slider->_healthController = engine::Ref(health);
    slider->_hideFull = true;
    // The fill bar is not assigned to any field of the slider; it is only made its child.
    Bar<MySlider>(engine::GameObject::Create("Fill"))->transform()->SetParent(slider->transform());
    engine::Engine::Step();
    EXPECT_FALSE(view->activeSelf()) << "hidden at full health";
    health->TakeDamage(5);
    EXPECT_TRUE(view->activeSelf());
    health->Heal(5);
    EXPECT_FALSE(view->activeSelf()) << "hidden again when full";
    // More damage than the 50 left, so health runs out. The view hides although the bar is far
    // from full, which is a different rule from the one above.
    health->TakeDamage(60);
    EXPECT_FALSE(view->activeSelf()) << "hidden on death";
}

TEST_F(HudTest, BossTimerReadsMinutesAndSecondsOfTheTimeLeft) {
    engine::GameObject* points = engine::GameObject::Create("Points");
    for (const char* name : {"A", "B"})
        engine::GameObject::Create(name)->transform()->SetParent(points->transform());
    engine::GameObject* cage = engine::GameObject::Create("Cage");
    // The cage serves as a template and stays inactive.
    cage->SetActive(false);
    cage->AddComponent<BossCage>();
    auto* boss = engine::GameObject::Create("Level")->AddComponent<LevelBoss>();
    boss->cageSpawnPositionsParent = engine::Ref(points->transform());
    boss->cagePrefab = engine::Ref(cage->GetComponent<BossCage>());
    // One frame of 1/60 second is added because the Step below uses it up, leaving 75.9 seconds
    // when the text is read.
    boss->timeBeforeActivation = 75.9f + 1 / 60.0f;
    boss->spawnOnStart = true;

    engine::GameObject* ui = engine::GameObject::Create("BossUi");
    auto* timer = ui->AddComponent<BossTimerUI>();
    timer->bossTimerUI = engine::Ref(engine::GameObject::Create("Shown"));
    timer->timerText = engine::Ref(Label("Timer"));
    timer->fillImage = engine::Ref(ui->AddComponent<engine::UIImage>());
    engine::Engine::Step();
    EXPECT_NEAR(boss->GetTimeBeforeActivationLeft(), 75.9f, 1e-3f);
    // 75.9 seconds are one minute and 15.9 seconds. The fraction is dropped, since rounding would
    // give "01:16".
    EXPECT_EQ(timer->timerText->text(), "01:15");
    EXPECT_TRUE(timer->bossTimerUI->activeSelf());
    EXPECT_NEAR(timer->fillImage->fillAmount, 75.9f / boss->timeBeforeActivation, 1e-4f);
}

TEST_F(HudTest, BossTimerWithoutABossHidesItselfWithAWarning) {
    engine::LogCapture logs;
    engine::GameObject* shown = engine::GameObject::Create("Shown");
    engine::GameObject* ui = engine::GameObject::Create("BossUi");
    ui->SetActive(false);
    ui->AddComponent<BossTimerUI>()->bossTimerUI = engine::Ref(shown);
    // The search for a boss happens on enable, after the field is set and the log capture has
    // begun, so no step is needed before the checks.
    ui->SetActive(true);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(logs.Has(engine::LogLevel::Warning, "No level boss found, disabling boss UI"));
}

// Both labels read the same fresh save, but the level label counts from one and the experience
// label from zero.
TEST_F(HudTest, FirstLevelReadsLevelOneBesideAnExperienceLevelOfZero) {
    engine::GameObject* object = engine::GameObject::Create("Level");
    object->SetActive(false);
    auto* level = object->AddComponent<LevelIndicator>();
    level->_levelText = engine::Ref(Label("LevelText"));
    auto* exp = object->AddComponent<ExpIndicator>();
    exp->levelText = engine::Ref(Label("ExpText"));
    object->SetActive(true);
    engine::Engine::Step();
    EXPECT_EQ(level->_levelText->text(), "Level 1");
    EXPECT_EQ(exp->levelText->text(), "0");
    // Exactly the experience the current level asks for is enough to move on. The label follows
    // immediately, with no step in between.
    PlayerData::SetExperience(PlayerData::CurrentLevelExp());
    EXPECT_EQ(level->_levelText->text(), "Level 2");
}

TEST_F(HudTest, SecondLevelUpStartsItsOwnHideAndTheFirstToFinishHidesTheBanner) {
    auto* exp = engine::GameObject::Create("Exp")->AddComponent<ExpIndicator>();
    exp->levelUpObj = engine::Ref(engine::GameObject::Create("Banner"));
    exp->levelText = engine::Ref(Label("L"));
    exp->levelUpLevelText = engine::Ref(Label("LU"));
    engine::Engine::Step();
    exp->HandleLevelUp();
    // Sixty frames are one second, so the second level-up arrives halfway through the first one's
    // two seconds.
    engine::Engine::Steps(60);
    exp->HandleLevelUp();
    EXPECT_TRUE(exp->levelUpObj->activeSelf());
    // 121 frames have now passed since the first level-up, just over two seconds, but only 61
    // since the second. If the second call had restarted the wait, the banner would still be
    // visible.
    engine::Engine::Steps(61);
    EXPECT_FALSE(exp->levelUpObj->activeSelf()) << "the first hide, two seconds after the first level-up";
}

TEST_F(HudTest, MoneyChangingTwiceRollsOnFromTheEarlierTarget) {
    auto* money = engine::GameObject::Create("Money")->AddComponent<MoneyIndicator>();
    money->_countText = engine::Ref(Label("Count"));
    engine::Engine::Step();
    // The amount is written straight to the store, so nothing announces it and the event has to be
    // raised by hand.
    engine::PreferenceStore::Get().SetInt("Money", 100);
    PlayerData::MoneyChangedEvent.Invoke();
    engine::Engine::Steps(30);
    // Read in the middle of the roll, so the test only requires a number strictly between the old
    // and the new amount.
    const int halfway = std::stoi(money->_countText->text());
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 100);
    engine::PreferenceStore::Get().SetInt("Money", 200);
    PlayerData::MoneyChangedEvent.Invoke();
    engine::Engine::Step();
    // The label had reached only `halfway`, yet the next roll begins from 100. It jumps to the
    // earlier target and does not continue from the number shown.
    EXPECT_GE(std::stoi(money->_countText->text()), 100) << "the new roll starts at the earlier target";
    engine::Engine::Steps(70);
    EXPECT_EQ(money->_countText->text(), "200");
}

TEST_F(HudTest, BoostSlotAnswersOneClickPerBoost) {
    engine::GameObject* object = engine::GameObject::Create("Slot");
    auto* slot = object->AddComponent<BoostSlotUI>();
    slot->_btn = engine::Ref(object->AddComponent<engine::Button>());
    engine::Engine::Step();
    int picked = 0;
    // The null boost is enough here, as the callback only counts how often it is called.
    slot->SetBoost(nullptr, [&](BoostSO*) { ++picked; });
    slot->_btn->onClick.Invoke();
    // The first click used up the callback, so this one must change nothing. A new SetBoost makes
    // the slot answer again.
    slot->_btn->onClick.Invoke();
    EXPECT_EQ(picked, 1);
    slot->SetBoost(nullptr, [&](BoostSO*) { ++picked; });
    // Calls the handler directly, which counts as a click in the same way as the button does.
    slot->OnClick();
    EXPECT_EQ(picked, 2);
}

}  // namespace
