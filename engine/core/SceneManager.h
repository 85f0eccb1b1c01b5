#pragma once
// Loading and unloading scenes by name. Loads and unloads are asynchronous: they finish at the end of a
// later frame, a load after the scene's objects exist and have run Awake and OnEnable. Single loads
// replace every loaded scene (objects marked to survive scene loads stay); additive loads add one.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneOperation : public AsyncOperation {
public:
    Scene scene() const { return scene_; }
    bool failed() const { return failed_; }

private:
    friend class SceneManager;
    friend struct SceneOps;
    Scene scene_;
    bool failed_ = false;
};

class SceneManager {
public:
    // A scene the content does not hold logs an error and gives an operation that finishes as failed.
    static std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // The first loaded scene of that name, or an invalid scene.
    static Scene GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static bool IsLoaded(std::string_view name) { return GetSceneByName(name).isLoaded(); }
    // True when the content holds a scene of that name.
    static bool Exists(std::string_view name);
    // An empty loaded scene made in code (tests, tools).
    static Scene CreateScene(std::string name);
    static void MoveGameObjectToScene(class GameObject* object, Scene scene);

    // Raised when a load or unload finishes, before the operation's own completion callbacks.
    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();

    // The frame loop's end-of-frame step: finishes the operations requested in earlier frames.
    static void ProcessPendingOperations();
};

}  // namespace engine
