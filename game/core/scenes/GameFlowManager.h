#pragma once
// The game-level scene operations (menu, default sandbox, a named scene, restart) and the pause switch of
// the time scale. Every scene change resets the time scale to 1, clears the world markers (their targets
// go with the scene) and shows the loading panel first.

#include <functional>
#include <string>

class GameFlowManager {
  public:
    static constexpr const char* kMenuScene = "Menu";
    static constexpr const char* kDefaultSandboxScene = "3. Sandbox Stadium";

    static void PauseGame(bool pause);
    static void RestartScene();
    static void LoadMenu();
    static void LoadDefaultSandbox();
    static void LoadScene(const std::string& sceneName);

  private:
    static void DisableAllMarkers();
    // False when the scene is not in the content (nothing changes then).
    static bool ChangeScene(const std::string& sceneName, const std::function<void()>& beforeLoad = {});
};
