// The road from the main menu into a level: mode entries, level and world lists, the sandbox list's
// single-scene load, the level buttons and the story notice.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Button.h"
#include "game/core/scenes/GameModeManager.h"
#include "game/core/ui/LoadingPanel.h"
#include "game/screens/BlorpixWorldPanel.h"
#include "game/screens/ChooseWorldPanel.h"
#include "game/screens/LevelsPanel.h"
#include "game/screens/LoadLevelButton.h"
#include "game/screens/MenuPanel.h"
#include "game/screens/NextbotWorldPanel.h"
#include "game/screens/NextbotsWorldButton.h"
#include "game/screens/SandboxLevelsPanel.h"
#include "game/screens/StoryDoneNotificationPanel.h"
#include "game/services/analytics/AnalyticsSdk.h"
#include "tests/game/screens/menu/ScreensFixture.h"

using engine::LogLevel;

namespace {

// Opens menu panels and presses their entries on top of the shared screens fixture, then compares
// what is on screen, the chosen mode, the analytics events and the active scene. Panels change
// within the call, while a scene change needs further frames, so the tests check the loading panel
// first and the scene after stepping.
class MenuTest : public menutest::ScreensTest {
  protected:
    // The panels on screen, by their object names.
    static std::string OnScreen() {
        // Joins the names with spaces in the manager's order and skips listed panels whose object
        // is switched off. Comparing the result with a single name therefore also proves that no
        // other panel is showing.
        std::string names;
        for (PanelUI* p : UIManager::Instance->activePanels())
            if (p->gameObject()->activeSelf()) names += (names.empty() ? "" : " ") + p->gameObject()->name();
        return names;
    }
};

struct EntryCase {
    const char* name;
    // Held as a function because the case table is built when the tests are registered, before the
    // fixture has made any panels.
    std::function<void()> choose;
    const char* onScreen;
    GameMode mode;  // HUMAN for the entries that leave the mode alone
};

class MenuEntries : public MenuTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(MenuEntries, OpenTheirScreenAloneAndSetTheirMode) {
    UIManager::Instance->ShowPanel<MenuPanel>();
    // Sets a known mode first, so an entry that leaves the mode alone must still show HUMAN
    // afterwards and one that sets another mode stands out.
    GameModeManager::Instance->SetGameMode(GameMode::HUMAN);
    GetParam().choose();
    EXPECT_EQ(OnScreen(), GetParam().onScreen);
    EXPECT_EQ(GameModeManager::Instance->GetGameMode(), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, MenuEntries,
    ::testing::Values(
        EntryCase{"HumansVsNextbots", [] { menutest::ScreensTest::Panel<MenuPanel>()->HumansVsNextbots(); },
                  "Levels", GameMode::HUMAN},
        EntryCase{"NextbotsVsHumans", [] { menutest::ScreensTest::Panel<MenuPanel>()->NextbotsVsHumans(); },
                  "Nextbots", GameMode::NEXTBOT},
        EntryCase{"AgentsVsToilets", [] { menutest::ScreensTest::Panel<MenuPanel>()->AgentsVsToilets(); },
                  "Levels", GameMode::AGENTS},
        EntryCase{"ToiletsVsAgents", [] { menutest::ScreensTest::Panel<MenuPanel>()->ToiletsVsAgents(); },
                  "Levels", GameMode::TOILETS},
        EntryCase{"Sandbox", [] { menutest::ScreensTest::Panel<MenuPanel>()->Sandbox(); }, "SandboxLevels",
                  GameMode::HUMAN},
        EntryCase{"LoadGame", [] { menutest::ScreensTest::Panel<MenuPanel>()->OnLoadGameButton(); }, "Worlds",
                  GameMode::HUMAN},
        EntryCase{"LevelsBack", [] { menutest::ScreensTest::Panel<LevelsPanel>()->GoToMenu(); }, "Menu",
                  GameMode::HUMAN},
        EntryCase{"SandboxBack", [] { menutest::ScreensTest::Panel<SandboxLevelsPanel>()->BackToMenu(); },
                  "Menu", GameMode::HUMAN},
        EntryCase{"BlorpixChoose", [] { menutest::ScreensTest::Panel<BlorpixWorldPanel>()->Choose(); },
                  "Levels", GameMode::HUMAN},
        EntryCase{"NextbotChoose", [] { menutest::ScreensTest::Panel<NextbotWorldPanel>()->Choose(); },
                  "Levels", GameMode::HUMAN},
        EntryCase{"NextbotsWorldButton",
                  [] {
                      auto* object = engine::GameObject::Create("World");
                      // The press follows with no frame between, so this component must connect to
                      // the button as soon as it is added. The Button comes first so that it is
                      // there to connect to; LoadLevelButton, in a later test, needs a frame
                      // first.
                      object->AddComponent<engine::Button>();
                      object->AddComponent<NextbotsWorldButton>();
                      object->GetComponent<engine::Button>()->Press();
                  },
                  "Nextbots", GameMode::HUMAN}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, OnlyTheHubAndSiegeEntriesCountAsTowerDefencePlays) {
    struct Case {
        std::function<void(MenuPanel&)> load;
        int towerDefence;
    };
    const Case cases[] = {
        {[](MenuPanel& m) { m.LoadScene("TEST Hub Mode"); }, 1},
        {[](MenuPanel& m) { m.LoadScene("Arena"); }, 0},
        {[](MenuPanel& m) { m.PlaySiegeMode("Siege"); }, 1},
    };
    for (const Case& c : cases) {
        // Each case gets fresh analytics, so the count is 0 or 1 for that entry alone and doesn't
        // add up over the loop.
        analytics = std::make_shared<engine::sdk::ScriptedAnalytics>(true);
        AnalyticsSdk::Set(analytics);
        UIManager::Instance->ShowPanel<MenuPanel>();
        c.load(*Panel<MenuPanel>());
        EXPECT_EQ(Sent("PlayTowerDefence"), c.towerDefence);
        EXPECT_EQ(OnScreen(), "Loading") << "the scene change started";
        // Lets the scene change finish before the next case shows the menu again. The managers
        // have to outlast these loads, since the loop goes on using them.
        engine::Engine::Steps(3);
    }
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Siege");
}

TEST_F(MenuTest, SandboxListReplacesEveryScene) {
    Panel<SandboxLevelsPanel>()->LoadSandboxLevel("Sandbox Park");
    EXPECT_TRUE(Shown<LoadingPanel>());
    ASSERT_EQ(Sent("PlaySandbox"), 1);
    // The scene name must travel as the first parameter of the first event sent.
    EXPECT_EQ(std::get<std::string>(analytics->events()[0].params.at(0).value), "Sandbox Park");
    // Checks on panels come before these frames: the single-scene load removes the Service scene
    // and the UI manager with it, so the shared panel helpers can't be used afterwards.
    engine::Engine::Steps(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Sandbox Park");
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Service")) << "the services go with the other scenes";
    EXPECT_FALSE(UIManager::Instance);
}

TEST_F(MenuTest, SandboxListRefusesASceneThatIsNotThere) {
    UIManager::Instance->ShowPanel<SandboxLevelsPanel>();
    engine::LogCapture logs;
    // The scene has to be checked before anything else happens. If the loading panel or the event
    // came first, the player would be stuck on a loading screen and a play would be counted for a
    // level that didn't start.
    Panel<SandboxLevelsPanel>()->LoadSandboxLevel("Sandbox Moon");
    EXPECT_TRUE(logs.Has(LogLevel::Error, "Sandbox Moon"));
    EXPECT_EQ(OnScreen(), "SandboxLevels") << "no loading panel left up for good";
    EXPECT_EQ(Sent("PlaySandbox"), 0);
    engine::Engine::Steps(3);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Service"));
}

TEST_F(MenuTest, LevelEntriesStartTheLevelInTheChosenMode) {
    // The mode is picked before the level, as in the menu. Loading the level must keep it, so it
    // is read again once Arena is the active scene.
    GameModeManager::Instance->SetToiletsGameMode();
    Panel<LevelsPanel>()->SetLevel("Arena");
    EXPECT_EQ(GameModeManager::Instance->ChosenLevelName(), "Arena");
    EXPECT_EQ(OnScreen(), "Loading");
    EXPECT_EQ(Sent("PlayGameMode"), 1);
    engine::Engine::Steps(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Arena");
    EXPECT_EQ(GameModeManager::Instance->GetGameMode(), GameMode::TOILETS);
}

TEST_F(MenuTest, LoadLevelButtonStartsTheLoadThenShowsTheNextbotChoiceInPlaceOfLoading) {
    auto* object = engine::GameObject::Create("Level");
    object->AddComponent<engine::Button>();
    object->AddComponent<LoadLevelButton>()->_sceneName = "Arena";
    engine::Engine::Step();  // the button is wired on its first frame
    // The press does two things in order: it starts the load, which puts up the loading panel, and
    // then shows the nextbot choice in its place. The load must carry on underneath, as the scene
    // check after three frames confirms.
    object->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(GameModeManager::Instance->ChosenLevelName(), "Arena");
    EXPECT_EQ(Sent("PlayGameMode"), 1);
    EXPECT_EQ(OnScreen(), "Nextbots");
    engine::Engine::Steps(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Arena");
}

TEST_F(MenuTest, StoryNoticeClosesWithItsCloseButton) {
    UIManager::Instance->ShowPanel<MenuPanel>();
    UIManager::Instance->ShowPanel<StoryDoneNotificationPanel>();
    // The notice is opened through the manager but closed through its own button, with no frame
    // run between, so the button has to be connected by the time the panel is shown.
    UIManager::Instance->GetPanel<StoryDoneNotificationPanel>()->_closeButton->Press();
    EXPECT_FALSE(Shown<StoryDoneNotificationPanel>());
    EXPECT_EQ(OnScreen(), "") << "it left the list of shown panels";
}

}  // namespace
