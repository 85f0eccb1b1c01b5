// The floating experience text: captured start values, the rise and colour change on game time, the
// hide at the end, a show during a running rise, and the missing-label error.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Text.h"
#include "game/modes/progression/AddExpUI.h"

using namespace engine;

namespace {

// An enemy with its inactive floating label one metre up; the rise is 2 m over 1 s (60 frames).
class AddExpUITest : public ::testing::Test {
  protected:
    void SetUp() override {
        enemy_ = GameObject::Create("Enemy");
        enemy_->transform()->SetPosition({5, 0, 0});
        label_ = GameObject::Create("ExpLabel");
        label_->transform()->SetParent(enemy_->transform(), false);
        label_->transform()->SetLocalPosition({0, 1, 0});
        text_ = label_->AddComponent<Text>();
        text_->color = kStart;
        ui_ = label_->AddComponent<AddExpUI>();
        ui_->expAddedText = text_;
        ui_->flyDistance = 2;
        ui_->flyDuration = 1;
        ui_->textEndColor = kEnd;
        label_->SetActive(false);
    }
    float Y() const { return label_->transform()->localPosition().y; }

    static constexpr Color kStart{1, 1, 0, 1};
    static constexpr Color kEnd{1, 0, 0, 0};
    GameObject* enemy_ = nullptr;
    GameObject* label_ = nullptr;
    Text* text_ = nullptr;
    AddExpUI* ui_ = nullptr;
};

}  // namespace

TEST_F(AddExpUITest, RisesAndRecoloursOverTheDurationThenHides) {
    ui_->Show();
    EXPECT_TRUE(label_->activeSelf());
    EXPECT_TRUE(ui_->_isInit);
    EXPECT_FLOAT_EQ(Y(), 1);

    Engine::Steps(30);
    EXPECT_GT(Y(), 1.2f);
    EXPECT_LT(Y(), 2.8f);
    EXPECT_GT(text_->color.a, 0.05f);
    EXPECT_LT(text_->color.a, 0.95f);
    EXPECT_TRUE(label_->activeSelf());

    Engine::Steps(32);
    EXPECT_FALSE(label_->activeSelf());
    EXPECT_NEAR(Y(), 3, 1e-4);
    EXPECT_NEAR(label_->transform()->localPosition().x, 0, 1e-6);
    EXPECT_NEAR(text_->color.g, kEnd.g, 1e-4);
    EXPECT_NEAR(text_->color.a, kEnd.a, 1e-4);
}

TEST_F(AddExpUITest, EveryShowStartsFromTheFirstShowsValues) {
    ui_->Show();
    Engine::Steps(62);
    ASSERT_FALSE(label_->activeSelf());
    // Left at the end values by the first rise: the second show must not rise from there.
    ui_->Show();
    EXPECT_FLOAT_EQ(Y(), 1);
    EXPECT_EQ(text_->color.b, kStart.b);
    EXPECT_EQ(text_->color.a, kStart.a);

    // A show during a running rise starts over, and the earlier rise does not hide it on its schedule.
    Engine::Steps(30);
    ui_->Show();
    EXPECT_FLOAT_EQ(Y(), 1);
    Engine::Steps(45);
    EXPECT_TRUE(label_->activeSelf());
    EXPECT_GT(Y(), 2);
    Engine::Steps(17);
    EXPECT_FALSE(label_->activeSelf());
    EXPECT_NEAR(Y(), 3, 1e-4);
}

TEST_F(AddExpUITest, APausedGameHoldsTheRise) {
    ui_->Show();
    Engine::Steps(15);
    const float y = Y();
    Time::SetTimeScale(0);
    Engine::Steps(120);
    EXPECT_FLOAT_EQ(Y(), y);
    EXPECT_TRUE(label_->activeSelf());
    Time::SetTimeScale(1);
    Engine::Steps(50);
    EXPECT_FALSE(label_->activeSelf());
}

TEST_F(AddExpUITest, AnEnemyDestroyedMidRiseEndsItQuietly) {
    ui_->Show();
    Engine::Steps(10);
    LogCapture logs;
    Destroy(enemy_);
    Engine::Steps(70);
    EXPECT_FALSE(logs.Has(LogLevel::Error, ""));
}

TEST_F(AddExpUITest, WithoutALabelNothingIsShownAndTheReasonIsLogged) {
    ui_->expAddedText = Ref<Text>();
    LogCapture logs;
    ui_->Show();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "no expAddedText"));
    EXPECT_FALSE(label_->activeSelf());
}
