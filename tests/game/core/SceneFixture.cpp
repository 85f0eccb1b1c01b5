/*
 * Builds a small game out of scene text and drives it frame by frame for the scene tests. SetUp
 * registers a services scene and two level scenes, and Boot then loads a level and steps until its
 * manager reports that the services are ready. That report raises a static counter and shows
 * PanelA, and the tests wait on the counter. SetUp must come before Boot, and the counter must be
 * zero at that point.
 */
#include "tests/game/core/SceneFixture.h"

#include "engine/core/Time.h"
#include "game/core/ui/UIManager.h"

using namespace engine;

namespace gametest {

void CountingPanel::Show() {
    ++shows;
    PanelUI::Show();
}
void CountingPanel::HideInternal() {
    ++hides;
    PanelUI::HideInternal();
}

void LevelManager::OnServicesReady() {
    ++readyCount;
    readyFrame = Time::frameCount();
    UIManager::Instance->ShowPanel<PanelA>();
}

ENGINE_REGISTER(CountingPanel, "Test.CountingPanel") {}
ENGINE_REGISTER(PanelA, "Test.PanelA") {}
ENGINE_REGISTER(PanelB, "Test.PanelB") {}
ENGINE_REGISTER(SubPanel, "Test.SubPanel") {}
ENGINE_REGISTER(MissingPanel, "Test.MissingPanel") {}
ENGINE_REGISTER(LevelManager, "Test.LevelManager") {}

// The counters are static and outlive every scene. Boot stops waiting as soon as the count is
// above zero and then demands exactly 1, so a leftover value would break it.
ENGINE_ON_TEST_RESET() {
    LevelManager::readyCount = 0;
    LevelManager::readyFrame = -1;
}

void SceneFlow::Add(const std::string& path, const std::string& text) {
    ContentErrors errors;
    ContentDatabase::AddFile(path, text, errors);
    // A content mistake is reported as a failure without stopping, so all errors of a file appear
    // together.
    for (const auto& e : errors) ADD_FAILURE() << e.ToString();
}

void SceneFlow::SetUp() {
    Add("scenes/Service.scene.json", R"({"name": "Service", "objects": [
      {"name": "UIManager", "components": [{"type": "UIManager"}], "children": [
        {"name": "Loading", "active": false, "components": [{"type": "LoadingPanel"}]},
        {"name": "A", "active": false, "components": [{"type": "Test.PanelA"}]},
        {"name": "B", "active": false, "components": [{"type": "Test.PanelB"}]},
        {"name": "Sub", "active": false, "components": [{"type": "Test.SubPanel", "_isSubPanel": true}]}]}]})");
    for (const char* level : {"Level", "Other"})
        Add(std::string("scenes/") + level + ".scene.json", std::string(R"({"name": ")") + level + R"(", "objects": [
          {"name": "Services", "components": [{"type": "ServicesLoader"}]},
          {"name": "Manager", "components": [{"type": "Test.LevelManager"}]}]})");
}

// The condition is tested before each step, so no frame runs if it already holds. Running out of
// frames is silent, and the caller has to check the outcome.
void SceneFlow::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Engine::Step();
}

void SceneFlow::Boot(const std::string& firstScene) {
    SceneManager::LoadSceneAsync(firstScene, LoadSceneMode::Single);
    StepUntil([] { return LevelManager::readyCount > 0; });
    ASSERT_EQ(LevelManager::readyCount, 1);
}

}  // namespace gametest
