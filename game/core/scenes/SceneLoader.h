#pragma once
// Loads the services scene beside every menu or level scene, changes the active scene, and reports each
// finished load through SceneLoadedEvent.

#include <string>

#include "engine/core/Event.h"

class SceneLoader {
public:
    static constexpr const char* kServiceScene = "Service";

    // Raised once for every load started here, when it has finished, with the scene's name.
    static engine::Event<std::string> SceneLoadedEvent;

    // True when "Service" is already loaded; otherwise starts loading it additively and returns false.
    static bool LoadServiceScene();
    // Unloads the active scene and loads `sceneName` additively beside the services; nothing happens when
    // the active scene already has that name, unless `forceReload`.
    static void LoadScene(const std::string& sceneName, bool forceReload);
    static void ReloadActiveScene();

private:
    static void OnSceneLoaded(const std::string& sceneName, int sceneHandle);
};
