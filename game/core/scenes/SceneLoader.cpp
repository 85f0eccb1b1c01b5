#include "game/core/scenes/SceneLoader.h"

#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

using namespace engine;

Event<std::string> SceneLoader::SceneLoadedEvent;

namespace {
// A services load in flight: a second ServicesLoader waking meanwhile must not load a second copy.
std::shared_ptr<SceneOperation> pendingServiceLoad;
}  // namespace

bool SceneLoader::LoadServiceScene() {
    if (SceneManager::IsLoaded(kServiceScene)) return true;
    if (pendingServiceLoad && !pendingServiceLoad->isDone()) return false;
    pendingServiceLoad = SceneManager::LoadSceneAsync(kServiceScene, LoadSceneMode::Additive);
    pendingServiceLoad->OnCompleted([](AsyncOperation& op) {
        auto& sceneOp = static_cast<SceneOperation&>(op);
        pendingServiceLoad.reset();
        if (!sceneOp.failed()) OnSceneLoaded(kServiceScene, sceneOp.scene().handle);
    });
    return false;
}

void SceneLoader::LoadScene(const std::string& sceneName, bool forceReload) {
    Scene active = SceneManager::GetActiveScene();
    if (active.name() == sceneName && !forceReload) return;
    if (!SceneManager::Exists(sceneName)) {
        // Unloading first would leave the player with no scene at all.
        Debug::LogError("Scene '{}' is not in the content; staying in '{}'", sceneName, active.name());
        return;
    }
    SceneManager::UnloadSceneAsync(active);
    auto op = SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Additive);
    std::string name = sceneName;
    op->OnCompleted([name](AsyncOperation& o) {
        auto& sceneOp = static_cast<SceneOperation&>(o);
        if (!sceneOp.failed()) OnSceneLoaded(name, sceneOp.scene().handle);
    });
}

void SceneLoader::ReloadActiveScene() { LoadScene(SceneManager::GetActiveScene().name(), true); }

void SceneLoader::OnSceneLoaded(const std::string& sceneName, int sceneHandle) {
    // The scene this load made, not merely the first of that name: a restart has two for a moment.
    if (sceneName != kServiceScene) SceneManager::SetActiveScene(Scene{sceneHandle});
    if (SceneLoadedEvent.HasSubscribers()) SceneLoadedEvent.Invoke(sceneName);
}

ENGINE_ON_TEST_RESET() {
    SceneLoader::SceneLoadedEvent.Clear();
    pendingServiceLoad.reset();
}
