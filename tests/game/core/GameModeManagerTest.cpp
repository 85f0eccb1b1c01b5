// The versus-mode choice: which layout the versus panel gets for each mode, and starting the chosen level.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/log/LogCapture.h"
#include "game/core/scenes/GameModeManager.h"
#include "game/core/ui/IGameModePanel.h"
#include "game/core/ui/LoadingPanel.h"
#include "game/core/ui/UIManager.h"
#include "tests/game/core/SceneFixture.h"

namespace gametest {

// Records the layouts it is given.
class VersusPanel : public CountingPanel, public IGameModePanel {
    ENGINE_CLASS(VersusPanel, CountingPanel)
  public:
    // One letter is added per call, so a layout applied twice would read "HH" and fail the
    // comparison with "H".
    std::string layouts;
    void HandleHumanGameMode() override { layouts += "H"; }
    void HandleNextbotGameMode() override { layouts += "N"; }
    void HandleToiletGameMode() override { layouts += "T"; }
};
ENGINE_REGISTER(VersusPanel, "Test.VersusPanel") {}

namespace {

class GameModeManagerTest : public SceneFlow {
  protected:
    void SetUp() override {
        // The panels start inactive, so a loading panel found active later was activated by the
        // call under test.
        Add("scenes/Service.scene.json", R"({"name": "Service", "objects": [
          {"name": "UIManager", "components": [{"type": "UIManager"}], "children": [
            {"name": "Loading", "active": false, "components": [{"type": "LoadingPanel"}]},
            {"name": "A", "active": false, "components": [{"type": "Test.PanelA"}]},
            {"name": "Versus", "active": false, "components": [{"type": "Test.VersusPanel"}]}]},
          {"name": "Modes", "components": [{"type": "GameModeManager"}]}]})");
        // The two levels differ only in name. "Level" is the one active after Boot, and "Arena" is
        // the one a test can switch to.
        for (const char* level : {"Level", "Arena"})
            Add(std::string("scenes/") + level + ".scene.json",
                std::string(R"({"name": ")") + level + R"(", "objects": [
              {"name": "Services", "components": [{"type": "ServicesLoader"}]},
              {"name": "Manager", "components": [{"type": "Test.LevelManager"}]}]})");
        // The scenes must be in the content before this, and the two managers are read through
        // their Instance only after it.
        Boot();
        manager = GameModeManager::Instance.get();
        ASSERT_TRUE(manager);
        panel = UIManager::Instance->GetPanel<VersusPanel>();
    }

    GameModeManager* manager = nullptr;
    VersusPanel* panel = nullptr;
};

TEST_F(GameModeManagerTest, EachModeGivesTheVersusPanelItsLayoutAtOnce) {
    struct Case {
        void (*choose)(GameModeManager&);
        GameMode mode;
        const char* layout;
    };
    // AGENTS shares the layout "H" with HUMAN, so the layout alone cannot tell them apart and the
    // stored mode is compared too. The lambdas capture nothing, which lets them convert to the
    // plain function pointer in Case.
    const Case cases[] = {
        {[](GameModeManager& m) { m.SetHumanGameMode(); }, GameMode::HUMAN, "H"},
        {[](GameModeManager& m) { m.SetNextbotGameMode(); }, GameMode::NEXTBOT, "N"},
        {[](GameModeManager& m) { m.SetAgentsGameMode(); }, GameMode::AGENTS, "H"},
        {[](GameModeManager& m) { m.SetToiletsGameMode(); }, GameMode::TOILETS, "T"},
    };
    ASSERT_TRUE(manager);
    ASSERT_TRUE(panel);
    for (const Case& c : cases) {
        // Without the clear, the second case would read "HN" instead of "N".
        panel->layouts.clear();
        c.choose(*manager);
        EXPECT_EQ(manager->GetGameMode(), c.mode);
        EXPECT_EQ(panel->layouts, c.layout);
        // The show count is not reset between cases, so 0 here also covers the cases before.
        EXPECT_EQ(panel->shows, 0) << "adapted without being shown";
    }
}

TEST_F(GameModeManagerTest, StoringAModeAloneLeavesThePanelAlone) {
    // SetGameMode only stores the value. Adapting the panel belongs to the four mode-specific
    // setters used in the test above.
    manager->SetGameMode(GameMode::TOILETS);
    EXPECT_EQ(manager->GetGameMode(), GameMode::TOILETS);
    EXPECT_EQ(panel->layouts, "");
}

TEST_F(GameModeManagerTest, ChosenLevelStartsBehindTheLoadingPanelAndTheModeStays) {
    manager->SetToiletsGameMode();
    // Setting the name also starts the level. The loading panel is checked before a further frame
    // runs, so it has to be up by the time this call returns.
    manager->SetLevelName("Arena");
    EXPECT_TRUE(UIManager::Instance->GetPanel<LoadingPanel>()->gameObject()->activeSelf());
    // The scene change takes frames to finish. The name is compared again below, so a wait that
    // ends without the change is reported as a failure.
    StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Arena"; }, 20);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Arena");
    // The manager is looked up again through Instance rather than through the pointer taken before
    // the scene change, so this checks the one in force now.
    EXPECT_EQ(GameModeManager::Instance->GetGameMode(), GameMode::TOILETS) << "the choice outlives the menu";
    EXPECT_EQ(GameModeManager::Instance->ChosenLevelName(), "Arena");
}

TEST_F(GameModeManagerTest, ALevelNotInTheContentIsRefusedWithoutTheLoadingPanel) {
    // The capture has to exist before the call, because the error is logged during it.
    engine::LogCapture logs;
    manager->SetLevelName("Nowhere");
    EXPECT_FALSE(UIManager::Instance->GetPanel<LoadingPanel>()->gameObject()->activeSelf());
    EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "Nowhere"));
    // A load that had been started by mistake would need frames to show, so the active scene is
    // compared only after a few of them.
    engine::Engine::Steps(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level");
}

TEST_F(GameModeManagerTest, PlayingTheActiveLevelLoadsNothing) {
    manager->SetLevelName("Level");
    engine::Engine::Steps(5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level");
    // Reloading "Level" would leave the scene name unchanged, so the name alone proves nothing. A
    // second ready level manager would raise this count to 2.
    EXPECT_EQ(LevelManager::readyCount, 1);
}

}  // namespace
}  // namespace gametest
