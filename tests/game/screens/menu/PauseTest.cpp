// The pause panel (time scale, banner moved and restored, look sensitivity, back to the menu) and the
// sandbox's two buttons over the level's pause objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/pause/PauseObject.h"
#include "game/core/pause/PauseObjectsContainer.h"
#include "game/core/pause/PauseObjectsStateController.h"
#include "game/core/save/PlayerData.h"
#include "game/core/ui/LoadingPanel.h"
#include "game/screens/GamePanel.h"
#include "game/screens/MainPauseButtonUIController.h"
#include "game/screens/PausePanel.h"
#include "game/screens/UnPausePausedButtonUI.h"
#include "game/services/ads/AdsManager.h"
#include "tests/game/screens/menu/ScreensFixture.h"

using engine::GameObject;
using engine::Time;
using engine::sdk::BannerPosition;

namespace {

// Starts with GamePanel on screen, as the pause panel is a sub-panel that opens over another panel
// and leaves it showing.
class PausePanelTest : public menutest::ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        UIManager::Instance->ShowPanel<GamePanel>();
        engine::Engine::Step();
    }
    static PausePanel* Pause() { return Panel<PausePanel>(); }
    // The position of the last banner drawn, and how many are on screen.
    std::string Banners() const {
        // The call log covers the whole test, so the position is that of the last banner ever
        // placed, even if it has since been removed. That is why "0 top_center" is a valid result.
        // The 12 skips the length of "SetPosition ".
        std::string last = "none";
        for (const std::string& c : ads->calls())
            if (c.find("SetPosition ") != std::string::npos) last = c.substr(c.find("SetPosition ") + 12);
        return std::to_string(ads->activeBannerCount()) + " " + last;
    }
};

// Pausing shows a banner at the top whether or not there was one before. Resuming puts an earlier
// banner back at the bottom, and without an earlier one it removes the pause banner, leaving a
// count of 0.
TEST_F(PausePanelTest, PausingMovesTheBannerToTheTopAndResumingRestoresWhatWasThere) {
    struct Case {
        const char* name;
        bool bannerBefore;
        const char* whilePaused;
        const char* afterResume;
    };
    const Case cases[] = {
        {"bottom banner", true, "1 top_center", "1 bottom_center"},
        {"no banner", false, "1 top_center", "0 top_center"},
    };
    for (const Case& c : cases) {
        // Clears the banner that the previous case restored; without this the "no banner" case
        // would begin with one.
        AdsManager::Instance->HideBanner();
        if (c.bannerBefore) AdsManager::Instance->ShowBanner(BannerPosition::BottomCenter);
        UIManager::Instance->ShowPanel<PausePanel>();
        engine::Engine::Step();  // the panel wires its controls on its first frame
        EXPECT_EQ(Banners(), c.whilePaused) << c.name;
        EXPECT_EQ(Time::timeScale(), 0.0f) << c.name;
        EXPECT_TRUE(Shown<GamePanel>()) << c.name << ": the pause panel opens over the game";

        Pause()->_resumeButton->Press();
        EXPECT_EQ(Banners(), c.afterResume) << c.name;
        EXPECT_EQ(Time::timeScale(), 1.0f) << c.name;
        EXPECT_FALSE(Shown<PausePanel>()) << c.name;
        EXPECT_TRUE(Shown<GamePanel>()) << c.name;
    }
}

// Two ranges are at work: the fixture's slider goes down to 0.1, while the saved sensitivity stops
// at 0.3. Moving the slider to 0.1 is therefore accepted by the slider but read back from the save
// as 0.3.
TEST_F(PausePanelTest, SliderShowsTheSavedSensitivityAndSavesEveryChange) {
    PlayerData::SetLookSense(2.5f);
    UIManager::Instance->ShowPanel<PausePanel>();
    engine::Engine::Step();
    EXPECT_FLOAT_EQ(Pause()->_senseSlider->value(), 2.5f);
    Pause()->_senseSlider->SetValue(1.25f);
    EXPECT_FLOAT_EQ(PlayerData::LookSense(), 1.25f);
    Pause()->_senseSlider->SetValue(0.1f);
    EXPECT_FLOAT_EQ(PlayerData::LookSense(), 0.3f) << "kept inside the saved range";

    // A saved value outside the slider's range is shown clamped but not written back.
    Pause()->Resume();
    PlayerData::SetLookSense(3.0f);
    // With the maximum at 2 the slider cannot show the saved 3.0. If showing the panel stored the
    // slider's own value, the save would drop to 2.
    Pause()->_senseSlider->maxValue = 2;
    UIManager::Instance->ShowPanel<PausePanel>();
    EXPECT_FLOAT_EQ(PlayerData::LookSense(), 3.0f);
}

// The banners, the time scale and the panels change during the press itself. The scene change
// takes further frames, so the active scene is checked after three more steps.
TEST_F(PausePanelTest, MenuButtonRemovesBannersUnpausesAndLoadsTheMenu) {
    UIManager::Instance->ShowPanel<PausePanel>();
    engine::Engine::Step();
    Pause()->_menuButton->Press();
    EXPECT_EQ(ads->activeBannerCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Shown<LoadingPanel>());
    EXPECT_FALSE(Shown<PausePanel>());
    engine::Engine::Steps(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Menu");
}

// Neither the resume button nor Resume() is used, so the time scale has to come back through the
// closing of the panel. No frame passes in between, which means it happens within ShowPanel.
TEST_F(PausePanelTest, AnyOrdinaryPanelReplacingThePauseUnpauses) {
    UIManager::Instance->ShowPanel<PausePanel>();
    UIManager::Instance->ShowPanel<LoadingPanel>();
    EXPECT_FALSE(Shown<PausePanel>());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// A level with `count` pause objects, a container and its controller.
class PauseButtonsTest : public ::testing::Test {
  protected:
    void Level(int count) {
        GameObject* box = GameObject::Create("Pause");
        // The object stays inactive while its components are added and wired, so the controller
        // already has its container when it becomes active.
        box->SetActive(false);
        auto* container = box->AddComponent<PauseObjectsContainer>();
        box->AddComponent<PauseObjectsStateController>()->pauseObjectsContainer = container;
        box->SetActive(true);
        for (int i = 0; i < count; ++i)
            objects.push_back(GameObject::Create("Prop" + std::to_string(i))->AddComponent<PauseObject>());
        engine::Engine::Steps(2);
    }
    // Pauses the first n props, so Level() must have created at least that many. Calls may
    // overlap: pausing 2 and then 5 leaves five props paused, not seven.
    void PauseFirst(int n) {
        for (int i = 0; i < n; ++i)
            PauseObjectsStateController::Instance->PauseTarget(objects[size_t(i)]);
        engine::Engine::Step();  // the container reports once per frame
    }
    // Counts props by their combined state, so one held by a vote other than the controller's is
    // not running either.
    int Running() const {
        int running = 0;
        for (PauseObject* p : objects)
            running += p->IsEnabled() ? 1 : 0;
        return running;
    }
    // Builds the button with its two indicators while the object is inactive, then lets one frame
    // pass so that the click is wired. It works without Level() too, which is how the case without
    // a container is tested.
    static MainPauseButtonUIController* MainButton() {
        GameObject* object = GameObject::Create("Main");
        object->SetActive(false);
        auto* main = object->AddComponent<MainPauseButtonUIController>();
        main->pauseButton = Under(object, "Button")->AddComponent<engine::Button>();
        main->pausedIndicator = Under(object, "Paused");
        main->unPausedIndicator = Under(object, "Running");
        object->SetActive(true);
        engine::Engine::Step();
        return main;
    }
    static UnPausePausedButtonUI* ResumeButton() {
        GameObject* object = GameObject::Create("ResumePaused");
        object->SetActive(false);
        auto* resume = object->AddComponent<UnPausePausedButtonUI>();
        resume->unPauseOnlyPausedButton = Under(object, "Button")->AddComponent<engine::Button>();
        resume->pausedObjectsCountText = Under(object, "Count")->AddComponent<engine::TextLabel>();
        object->SetActive(true);
        engine::Engine::Step();
        return resume;
    }
    static GameObject* Under(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }

    std::vector<PauseObject*> objects;
};

// A starting state and what it should lead to: `paused` of `total` props are paused before the
// tap, and `runningAfterTap` is either 0 or `total`, because a tap treats all props alike.
struct MainCase {
    int total;
    int paused;
    bool runningIndicator;
    int runningAfterTap;
};

class MainPauseButton : public PauseButtonsTest, public ::testing::WithParamInterface<MainCase> {};

// The tap pauses everything if more props run than are paused, and otherwise resumes everything.
// With 2 of 6 paused, 4 run against 2 and the tap leaves 0 running; with 3 of 6 it is a tie, and
// all 6 run again.
TEST_P(MainPauseButton, PausesAllWhileMoreRunThanArePausedElseResumesAll) {
    const MainCase& c = GetParam();
    Level(c.total);
    MainPauseButtonUIController* main = MainButton();
    PauseFirst(c.paused);
    EXPECT_EQ(main->unPausedIndicator->activeSelf(), c.runningIndicator);
    EXPECT_EQ(main->pausedIndicator->activeSelf(), !c.runningIndicator);
    main->pauseButton->Press();
    EXPECT_EQ(Running(), c.runningAfterTap);
    // The props change at once with the tap, but the indicators follow the container's report,
    // which comes with the next frame.
    engine::Engine::Step();
    EXPECT_EQ(main->unPausedIndicator->activeSelf(), c.runningAfterTap > 0) << "after the tap";
}

INSTANTIATE_TEST_SUITE_P(Counts, MainPauseButton,
                         ::testing::Values(MainCase{5, 0, true, 0},
                                           MainCase{6, 3, false, 6},  // 3 paused is not fewer than 3 running
                                           MainCase{6, 2, true, 0}, MainCase{4, 4, false, 4}),
                         [](const auto& info) {
                             // Gives names such as "3Of6". They must stay unique within the suite,
                             // so two cases with equal counts would clash.
                             return std::to_string(info.param.paused) + "Of" +
                                    std::to_string(info.param.total);
                         });

TEST_F(PauseButtonsTest, ResumePausedButtonShowsOnlyInAMixedStateWithTheCount) {
    Level(5);
    UnPausePausedButtonUI* resume = ResumeButton();
    GameObject* button = resume->unPauseOnlyPausedButton->gameObject();
    EXPECT_FALSE(button->activeSelf()) << "nothing paused";
    PauseFirst(2);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(resume->pausedObjectsCountText->text(), "2");
    PauseFirst(5);
    EXPECT_FALSE(button->activeSelf()) << "everything paused";

    // Another client's vote keeps prop 0 paused after the controller lets go of it.
    objects[0]->SetEnabled(false, resume);
    // Leaves props 0 to 3 paused and prop 4 running, a mixed state that brings the button back.
    // The press then frees props 1 to 3, which with prop 4 makes 4 running, while the extra vote
    // still holds prop 0.
    PauseObjectsStateController::Instance->UnPauseTarget(objects[4]);
    engine::Engine::Step();
    ASSERT_TRUE(button->activeSelf());
    resume->unPauseOnlyPausedButton->Press();
    EXPECT_EQ(Running(), 4);
    EXPECT_FALSE(objects[0]->IsEnabled());
}

// Level() is not called, so there is nothing to count or to control, and both components must cope
// with that on their first frame.
TEST_F(PauseButtonsTest, LevelWithoutAContainerHidesBothButtons) {
    MainPauseButtonUIController* main = MainButton();
    UnPausePausedButtonUI* resume = ResumeButton();
    EXPECT_FALSE(main->pauseButton->gameObject()->activeSelf());
    EXPECT_FALSE(resume->unPauseOnlyPausedButton->gameObject()->activeSelf());
}

}  // namespace
