// Scene changes clear the world markers held by the panel manager: their targets go with the scene.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/core/scenes/GameFlowManager.h"
#include "game/core/ui/IWorldMarkersController.h"
#include "game/core/ui/UIManager.h"
#include "tests/game/core/SceneFixture.h"

using namespace engine;
using namespace gametest;

namespace gametest {

// Counts how often the game frame clears the markers.
class CountingMarkers : public Behaviour, public IWorldMarkersController {
    ENGINE_CLASS(CountingMarkers, Behaviour)
  public:
    int cleared = 0;
    void DisableAll() override { ++cleared; }
};
ENGINE_REGISTER(CountingMarkers, "Test.CountingMarkers") {}

}  // namespace gametest

TEST_F(SceneFlow, EverySceneChangeClearsTheMarkersFirst) {
    struct Row {
        const char* name;
        std::function<void()> change;
        int cleared;
    };
    const Row rows[] = {
        {"load a scene", [] { GameFlowManager::LoadScene("Other"); }, 1},
        {"restart", [] { GameFlowManager::RestartScene(); }, 1},
        {"a scene the content lacks changes nothing", [] { GameFlowManager::LoadScene("Nowhere"); }, 0},
        {"pausing is no scene change", [] { GameFlowManager::PauseGame(true); }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetEngineForTests();
        SetUp();
        Boot();
        // The markers live in the services scene, beside the panel manager, and outlive the change.
        auto* markers = UIManager::Instance->gameObject()->AddComponent<CountingMarkers>();
        UIManager::Instance->_markersController = markers;
        Debug::SetConsoleEnabled(false);
        row.change();
        EXPECT_EQ(markers->cleared, row.cleared);
        Engine::Steps(5);
        Debug::SetConsoleEnabled(true);
        EXPECT_EQ(markers->cleared, row.cleared) << "once per change";
    }
}

TEST_F(SceneFlow, AServicesSceneWithoutMarkersChangesScenesAllTheSame) {
    Boot();
    ASSERT_EQ(UIManager::Instance->MarkersController(), nullptr);
    GameFlowManager::LoadScene("Other");
    StepUntil([] { return LevelManager::readyCount == 2; });
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Other");
}
