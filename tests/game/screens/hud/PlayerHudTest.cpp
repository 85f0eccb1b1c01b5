// The HUD read-outs bound to the current player: the two players' health bars and the jetpack fuel bar.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/combat/HealthController.h"
#include "game/player/controllers/PlayerController.h"
#include "game/player/controllers/PlayerControllerLocator.h"
#include "game/player/controllers/PlayerStoryController.h"
#include "game/player/kit/Movement.h"
#include "game/screens/JetpackUi.h"
#include "game/screens/PlayerHealthIndicator.h"
#include "game/screens/PlayerStoryHealthIndicator.h"

using namespace engine;
namespace sk = Vellorin::Skelvane;

namespace {

// A player as the HUD sees it: a health of `hp` and, for the human player, the movement of a character
// that stays inactive so the kit leaves it alone. The controller never runs its first frame.
template <class Controller>
Controller* Player(float hp) {
    GameObject* go = GameObject::Create("Player");
    go->AddComponent<HealthController>()->Init(hp);
    auto* controller = go->AddComponent<Controller>();
    controller->SetEnabled(false);
    return controller;
}

// Gives the player a character with a jetpack. A `fuelPerSecond` of 0 makes the jetpack infinite
// as far as the fuel bar is concerned, which the tests use to choose between the two kinds.
sk::Movement* GiveMovement(PlayerController* player, float fuel, float maxFuel, float fuelPerSecond) {
    GameObject* character = GameObject::Create("Character");
    character->SetActive(false);
    auto* movement = character->AddComponent<sk::Movement>();
    movement->jetpackMaxFuel = maxFuel;
    movement->jetpackFuelPerSecond = fuelPerSecond;
    movement->AddJetpackFuel(fuel);
    // Handed to the player last, when the movement already has its capacity and fuel.
    player->_fpsCharacter = character;
    return movement;
}

// A health bar of type Bar on an object that starts inactive.
template <class Bar>
HealthIndicatorUi* HealthBar() {
    // Returned while still inactive, so the caller decides whether the bar is enabled before or
    // after its player exists.
    GameObject* go = GameObject::Create("Bar");
    go->SetActive(false);
    auto* bar = go->AddComponent<Bar>();
    bar->_sliderFillImage = go->AddComponent<UIImage>();
    bar->_countText = GameObject::Create("Count")->AddComponent<TextLabel>();
    return bar;
}

// A bar looks up its player on enable, so switching the object off and on is how a test makes it
// look again.
void Reenable(Component* component) {
    component->gameObject()->SetActive(false);
    component->gameObject()->SetActive(true);
}

// Holds a function that makes the bar and not a bar, because parameters are built before the test
// runs and the object has to be created inside it.
struct HealthBarCase {
    const char* name;
    std::function<HealthIndicatorUi*()> makeBar;
    bool followsStoryPlayer;
};

class PlayerHealthBarTest : public ::testing::TestWithParam<HealthBarCase> {};

TEST_P(PlayerHealthBarTest, FollowsItsOwnPlayerFromTheFirstEnableAfterThePlayerExists) {
    const HealthBarCase& c = GetParam();
    HealthIndicatorUi* bar = c.makeBar();
    // Enabled on purpose before either player exists, so the bar has nothing to follow yet.
    bar->gameObject()->SetActive(true);
    // The two players have different maximum health, 80 and 50, so a bar bound to the wrong one
    // would show it in its text.
    HealthController* human = Player<PlayerController>(80)->Health();
    HealthController* story = Player<PlayerStoryController>(50)->Health();
    HealthController* own = c.followsStoryPlayer ? story : human;
    HealthController* other = c.followsStoryPlayer ? human : story;
    own->TakeDamage(10);
    EXPECT_EQ(bar->_countText->text(), "") << "enabled before its player existed";

    Reenable(bar);
    const std::string full = c.followsStoryPlayer ? "/50" : "/80";
    EXPECT_EQ(bar->_countText->text(), (c.followsStoryPlayer ? "40" : "70") + full);
    // Damage to the other player comes first. If the bar listened to it, the expected text below
    // would not match.
    other->TakeDamage(5);
    // Half a point brings in the rounding: 70 - 9.5 = 60.5 reads 61 for the human player, and 40 -
    // 9.5 = 30.5 reads 31 for the story player.
    own->TakeDamage(9.5f);
    EXPECT_EQ(bar->_countText->text(), (c.followsStoryPlayer ? "31" : "61") + full);
    own->Reset();
    EXPECT_EQ(bar->_countText->text(), (c.followsStoryPlayer ? "50" : "80") + full);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlayerHealthBarTest,
                         ::testing::Values(HealthBarCase{"Human", HealthBar<PlayerHealthIndicator>, false},
                                           HealthBarCase{"Story", HealthBar<PlayerStoryHealthIndicator>,
                                                         true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A locator, and a fuel bar on an object that starts inactive.
class JetpackUiTest : public ::testing::Test {
  protected:
    // Leaves the bar inactive. Each test registers its player and sets the bar's options first,
    // then calls Enable.
    void SetUp() override {
        locator = GameObject::Create("Locator")->AddComponent<PlayerControllerLocator>();
        GameObject* go = GameObject::Create("Jetpack Bar");
        go->SetActive(false);
        bar = go->AddComponent<JetpackUi>();
        bar->fuelFillImageIndicator = GameObject::Create("Fill")->AddComponent<UIImage>();
    }
    // A registered human player whose jetpack has `fuel` of `maxFuel`.
    sk::Movement* Register(float fuel, float maxFuel = 100, float fuelPerSecond = 1) {
        PlayerController* player = Player<PlayerController>(100);
        sk::Movement* movement = GiveMovement(player, fuel, maxFuel, fuelPerSecond);
        // Registered only after the movement is attached, because an enabled bar reads the fuel of
        // a new player straight away.
        locator->SetPlayerController(player);
        return movement;
    }
    void Enable() { bar->gameObject()->SetActive(true); }
    // Asks about the fill image's own object, which the bar hides while the object carrying
    // JetpackUi stays active.
    bool FillShown() const { return bar->fuelFillImageIndicator->gameObject()->activeSelf(); }
    float Fill() const { return bar->fuelFillImageIndicator->fillAmount; }

    PlayerControllerLocator* locator = nullptr;
    JetpackUi* bar = nullptr;
};

// The last case asks for infinite fuel to be shown but has no player, so the request alone does
// not bring up the bar.
TEST_F(JetpackUiTest, ShowsOnlyAFiniteJetpackUnlessAskedToShowAnInfiniteOne) {
    struct Case {
        const char* name;
        bool player;
        float fuelPerSecond;
        bool showInfinite;
        bool shown;
    };
    const Case cases[] = {
        {"finite", true, 1, false, true},
        {"infinite", true, 0, false, false},
        {"infinite shown on request", true, 0, true, true},
        {"no player yet", false, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's player and locator. SetUp then replaces `locator` and `bar`,
        // whose old values point into the engine state just reset.
        ResetEngineForTests();
        SetUp();
        if (c.player) Register(25, 100, c.fuelPerSecond);
        // Set before Enable, since the checks follow without another frame.
        bar->showFuelIndicatorIfInfiniteFuel = c.showInfinite;
        Enable();
        EXPECT_EQ(FillShown(), c.shown);
        if (c.shown) {
            // 25 of 100 fuel fills a quarter.
            EXPECT_FLOAT_EQ(Fill(), 0.25f);
        }
    }
}

TEST_F(JetpackUiTest, FollowsTheFuelOfTheLatestPlayerUntilDisabled) {
    sk::Movement* first = Register(50);
    Enable();
    first->AddJetpackFuel(25);
    EXPECT_FLOAT_EQ(Fill(), 0.75f);

    // The bar stays enabled here, so the change to 10 of 40 arrives through the locator. Fuel and
    // capacity both differ from the first player's 75 of 100.
    sk::Movement* second = Register(10, 40);
    EXPECT_FLOAT_EQ(Fill(), 0.25f) << "a new player re-initialises the bar";
    // Drains the first jetpack completely, which would empty the bar if it were still listening.
    first->AddJetpackFuel(-75);
    EXPECT_FLOAT_EQ(Fill(), 0.25f) << "the earlier player no longer drives it";
    second->AddJetpackFuel(10);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);

    bar->gameObject()->SetActive(false);
    // Checks the locator side as well: a disabled bar must also stop waiting for new players.
    EXPECT_FALSE(locator->OnUpdated.HasSubscribers());
    // Brings the second jetpack to 40 of 40 while the bar is off. The fill stays at the old half
    // until Enable reads the current amount.
    second->AddJetpackFuel(20);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    Enable();
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
}

TEST_F(JetpackUiTest, AJetpackWithoutCapacityReadsEmpty) {
    // A fuel use of 1 per second makes this jetpack finite, so the bar is shown. Dividing 0 by 0
    // would not give a number, yet the fill must read exactly 0.
    Register(0, 0);
    Enable();
    EXPECT_TRUE(FillShown());
    EXPECT_FLOAT_EQ(Fill(), 0);
}

TEST_F(JetpackUiTest, AMissingFillImageIsReported) {
    Register(50);
    // The player is registered normally, so the missing image is the only thing wrong when the bar
    // is enabled.
    bar->fuelFillImageIndicator.reset();
    LogCapture logs;
    Enable();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "no fuelFillImageIndicator"));
}

}  // namespace
