/*
 * Tracks whether the services scene is loaded: creation either finds it there or starts its load,
 * and the finish event later sets the flag and notifies subscribers. The subscription comes before
 * the load request, so the finish cannot be missed.
 */
#include "game/core/scenes/ServicesLoader.h"

#include "engine/core/StaticReset.h"
#include "game/core/scenes/SceneLoader.h"

using namespace engine;

Ref<ServicesLoader> ServicesLoader::Instance;

ENGINE_REGISTER(ServicesLoader, "ServicesLoader") {}

void ServicesLoader::Awake() {
    Instance = this;
    SceneLoader::SceneLoadedEvent.Add(this, &ServicesLoader::HandleSceneLoaded);
    // When the scene was already loaded, no ready event follows from this call, so callers check
    // IsServicesReady as well.
    isServicesReady_ = SceneLoader::LoadServiceScene();
}

void ServicesLoader::OnDestroy() { SceneLoader::SceneLoadedEvent.Remove(this, &ServicesLoader::HandleSceneLoaded); }

void ServicesLoader::HandleSceneLoaded(std::string sceneName) {
    if (sceneName != SceneLoader::kServiceScene) return;
    isServicesReady_ = true;
    if (ServicesReadyEvent.HasSubscribers()) ServicesReadyEvent.Invoke();
}

ENGINE_ON_TEST_RESET() { ServicesLoader::Instance.reset(); }
