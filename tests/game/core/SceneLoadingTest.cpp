// The services scene, scene changes and the scene manager's first frame.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"
#include "game/core/scenes/GameFlowManager.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/ServicesLoader.h"
#include "game/core/ui/LoadingPanel.h"
#include "game/core/ui/UIManager.h"
#include "tests/game/core/SceneFixture.h"

using namespace engine;
using namespace gametest;

namespace {
std::vector<std::string> ActivePanelNames() {
    std::vector<std::string> names;
    for (PanelUI* p : UIManager::Instance->activePanels())
        if (p->gameObject()->activeSelf()) names.push_back(p->GetClass().name());
    return names;
}
}  // namespace

TEST_F(SceneFlow, StartUpLoadsServicesBesideTheSceneAndRunsOnServicesReadyOnce) {
    Boot();
    EXPECT_TRUE(SceneManager::IsLoaded("Service"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level") << "the services scene is never made active";
    EXPECT_TRUE(ServicesLoader::Instance->IsServicesReady());
    EXPECT_EQ(ActivePanelNames(), (std::vector<std::string>{"Test.PanelA"}));
    Engine::Steps(5);
    EXPECT_EQ(LevelManager::readyCount, 1);
}

TEST_F(SceneFlow, SceneChangesThroughTheFlowManager) {
    struct Row {
        const char* name;
        std::function<void()> change;
        const char* activeAfter;
        int readyCountAfter;  // scene managers that ran OnServicesReady, including the first scene's
    };
    const Row rows[] = {
        {"load another scene", [] { GameFlowManager::LoadScene("Other"); }, "Other", 2},
        {"restart reloads the active scene", [] { GameFlowManager::RestartScene(); }, "Level", 2},
        // Asking for the active scene by name reloads it, so its first panel replaces the loading panel.
        {"load the active scene by name", [] { GameFlowManager::LoadScene("Level"); }, "Level", 2},
        {"a scene the content lacks is refused", [] { GameFlowManager::LoadScene("Nowhere"); }, "Level", 1},
        {"pause, then change scene", [] {
             GameFlowManager::PauseGame(true);
             GameFlowManager::LoadScene("Other");
         }, "Other", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetEngineForTests();
        SetUp();
        Boot();
        LogCapture logs;
        Debug::SetConsoleEnabled(false);
        row.change();
        StepUntil([&] { return LevelManager::readyCount == row.readyCountAfter && LevelManager::readyCount > 1; });
        Engine::Steps(2);
        Debug::SetConsoleEnabled(true);
        EXPECT_EQ(SceneManager::GetActiveScene().name(), row.activeAfter);
        EXPECT_EQ(LevelManager::readyCount, row.readyCountAfter);
        EXPECT_EQ(ActivePanelNames(), (std::vector<std::string>{"Test.PanelA"})) << "never stuck on the loading panel";
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(SceneManager::sceneCount(), 2) << "the scene and the services, nothing left behind";
        EXPECT_TRUE(SceneManager::IsLoaded("Service"));
    }
}

TEST_F(SceneFlow, SceneLoaderEdgeCases) {
    Boot();
    std::vector<std::string> raised;
    SceneLoader::SceneLoadedEvent.Subscribe([&](std::string name) { raised.push_back(name); });

    // The services are loaded: nothing starts, nothing is raised.
    EXPECT_TRUE(SceneLoader::LoadServiceScene());
    // The active scene without a forced reload: nothing happens either.
    SceneLoader::LoadScene("Level", false);
    Engine::Steps(3);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(LevelManager::readyCount, 1);

    // Any other finished load makes that scene active and leaves the services flag alone.
    SceneLoader::LoadScene("Other", false);
    Engine::Steps(3);
    EXPECT_EQ(raised, (std::vector<std::string>{"Other"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Other");
    EXPECT_TRUE(ServicesLoader::Instance->IsServicesReady());
}

TEST_F(SceneFlow, AManagerWhoseFirstFrameComesBeforeTheServicesWaitsForThem) {
    // The level starts alone: its manager's first frame comes before "Service" has loaded.
    SceneManager::LoadSceneAsync("Level", LoadSceneMode::Single);
    Engine::Step();  // the level exists; it asked for the services
    EXPECT_FALSE(ServicesLoader::Instance->IsServicesReady());
    Engine::Step();  // the manager's first frame: it subscribes; the services finish loading
    StepUntil([] { return LevelManager::readyCount > 0; });
    EXPECT_EQ(LevelManager::readyCount, 1);
    EXPECT_TRUE(ServicesLoader::Instance->IsServicesReady());
    Engine::Steps(3);
    EXPECT_EQ(LevelManager::readyCount, 1);
}

TEST_F(SceneFlow, ReplacingEveryScenePutsTheServicesBackOnce) {
    Boot();
    // Like the sandbox level list: one single-mode load drops the services too.
    SceneManager::LoadSceneAsync("Other", LoadSceneMode::Single);
    StepUntil([] { return LevelManager::readyCount > 1; });
    EXPECT_EQ(LevelManager::readyCount, 2);
    EXPECT_TRUE(SceneManager::IsLoaded("Service"));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(ActivePanelNames(), (std::vector<std::string>{"Test.PanelA"}));
}
