// The panel manager: show rules, delayed shows, registration problems.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"
#include "game/core/scenes/GameFlowManager.h"
#include "game/core/ui/LoadingPanel.h"
#include "game/core/ui/UIManager.h"
#include "tests/game/core/SceneFixture.h"

using namespace engine;
using namespace gametest;

namespace {
// Drives the UIManager through immediate, delayed and repeated shows and through a scene with
// faulty registrations, then compares which panels are visible. This helper looks four names up in
// a fixed order and joins those it finds, so "A Sub" tells what is open but not what opened first.
// It relies on GameObject::Find passing over inactive objects, which is how a hidden panel drops
// out. After Boot() panel A is showing, and the expectations of the tests that boot start from
// there.
std::string Visible() {
    std::string s;
    for (const char* n : {"Loading", "A", "B", "Sub"})
        if (GameObject::Find(n)) s += std::string(s.empty() ? "" : " ") + n;
    return s;
}
}  // namespace

TEST_F(SceneFlow, ShowRules) {
    struct Row {
        const char* name;
        std::function<void(UIManager&)> act;
        const char* visible;
    };
    const Row rows[] = {
        {"a sub-panel opens over the shown panel", [](UIManager& m) { m.ShowPanel<SubPanel>(); }, "A Sub"},
        {"an ordinary panel hides the panel and the sub-panel",
         [](UIManager& m) {
             m.ShowPanel<SubPanel>();
             m.ShowPanel<PanelB>();
         },
         "B"},
        {"a panel that hid itself is not hidden again",
         [](UIManager& m) {
             // The sub-panel closes without the manager's help, so the manager must cope with a
             // panel that is already hidden when the next show comes.
             m.ShowPanel<SubPanel>();
             m.GetPanel<SubPanel>()->Hide();
             m.ShowPanel<SubPanel>();
         },
         "A Sub"},
        {"the loading panel replaces everything", [](UIManager& m) { m.ShowPanel<LoadingPanel>(); }, "Loading"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A panel left open by one row would spoil the next. The reset drops the whole engine
        // state, so the fixture's setup has to run again before the boot, and the manager is
        // fetched only after that.
        ResetEngineForTests();
        SetUp();
        Boot();
        row.act(*UIManager::Instance);
        EXPECT_EQ(Visible(), row.visible);
    }
}

TEST_F(SceneFlow, ShowingTheShownPanelRunsItsHideAndShowAgainAndListsItOnce) {
    Boot();
    auto* a = UIManager::Instance->GetPanel<PanelA>();
    // Booting has already shown A, so the test compares differences and not absolute counts.
    int shows = a->shows, hides = a->hides;
    UIManager::Instance->ShowPanel<PanelA>();
    EXPECT_EQ(a->shows, shows + 1);
    EXPECT_EQ(a->hides, hides + 1);
    // Showing it again must not add a second entry, or a later hide would run on the same panel
    // twice.
    EXPECT_EQ(UIManager::Instance->activePanels().size(), 1u);
    EXPECT_EQ(UIManager::Instance->GetPanel<PanelB>()->shows, 0) << "GetPanel does not show";
}

TEST_F(SceneFlow, DelayedShows) {
    Boot();
    UIManager& m = *UIManager::Instance;
    // A second delayed show replaces the first.
    m.ShowPanel<PanelB>(0.1f);
    m.ShowPanel<SubPanel>(0.1f);
    Engine::Steps(10);
    EXPECT_EQ(Visible(), "A Sub");
    // Zero shows means that B's wait was dropped, not that B appeared and was then covered by the
    // sub-panel.
    EXPECT_EQ(m.GetPanel<PanelB>()->shows, 0);

    // While paused the wait stands still.
    m.ShowPanel<PanelB>(0.05f);
    GameFlowManager::PauseGame(true);
    // Thirty steps would be far more than the wait needs, as the five steps after the pause are
    // enough to finish it.
    Engine::Steps(30);
    EXPECT_EQ(m.GetPanel<PanelB>()->shows, 0);
    GameFlowManager::PauseGame(false);
    Engine::Steps(5);
    EXPECT_EQ(Visible(), "B");

    // A panel destroyed meanwhile is not shown.
    m.ShowPanel<PanelA>(0.05f);
    // The panel goes away while its wait is still running, so the wait must notice this when it
    // ends and leave B in place.
    DestroyImmediate(m.GetPanel<PanelA>()->gameObject());
    Engine::Steps(5);
    EXPECT_EQ(Visible(), "B");
}

TEST_F(SceneFlow, RegistrationProblemsAreReportedAndTheRestStillWorks) {
    // A2 repeats the class of A1 and stands before B, so B registers only if the duplicate does
    // not end the walk over the children.
    Add("scenes/DoubleService.scene.json", R"({"name": "DoubleService", "objects": [
      {"name": "UIManager", "components": [{"type": "UIManager"}], "children": [
        {"name": "A1", "active": false, "components": [{"type": "Test.PanelA"}]},
        {"name": "A2", "active": false, "components": [{"type": "Test.PanelA"}]},
        {"name": "B", "active": false, "components": [{"type": "Test.PanelB"}]}]}]})");
    // The capture must exist before the load, because the duplicate is reported while the scene
    // comes up.
    LogCapture logs;
    Debug::SetConsoleEnabled(false);
    SceneManager::LoadSceneAsync("DoubleService", LoadSceneMode::Single);
    Engine::Step();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "Two panels of class Test.PanelA: 'DoubleService/UIManager/A1 (Test.PanelA)' is "
                                           "registered, 'DoubleService/UIManager/A2 (Test.PanelA)' is left out"));
    UIManager::Instance->ShowPanel<PanelB>();
    EXPECT_EQ(Visible(), "B") << "panels after the duplicate still register";

    // Asking for an unregistered class both throws and logs, so the console stays off until after
    // this call.
    EXPECT_THROW(UIManager::Instance->ShowPanel<MissingPanel>(), std::runtime_error);
    Debug::SetConsoleEnabled(true);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "No panel of class Test.MissingPanel is registered with the UIManager"));
}
