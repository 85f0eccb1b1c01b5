#include "game/core/scenes/GameFlowManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/ui/LoadingPanel.h"
#include "game/core/ui/UIManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/CustomAnalyticsService.h"

using namespace engine;

void GameFlowManager::PauseGame(bool pause) {
    Time::SetTimeScale(pause ? 0.0f : 1.0f);
}

void GameFlowManager::RestartScene() {
    Time::SetTimeScale(1);
    DisableAllMarkers();
    UIManager::Instance->ShowPanel<LoadingPanel>();
    SceneLoader::ReloadActiveScene();
}

void GameFlowManager::LoadMenu() {
    if (!ChangeScene(kMenuScene)) return;
    if (AdsManager* ads = AdsManager::Instance.get()) ads->TryShowInterstitial();
}

void GameFlowManager::LoadDefaultSandbox() {
    ChangeScene(kDefaultSandboxScene, [] { CustomAnalyticsService::SendPlaySandbox(kDefaultSandboxScene); });
}

void GameFlowManager::LoadScene(const std::string& sceneName) {
    ChangeScene(sceneName);
}

void GameFlowManager::DisableAllMarkers() {
    // A services scene without world markers has none to clear.
    if (IWorldMarkersController* markers = UIManager::Instance->MarkersController()) markers->DisableAll();
}

bool GameFlowManager::ChangeScene(const std::string& sceneName, const std::function<void()>& beforeLoad) {
    Time::SetTimeScale(1);
    if (!SceneManager::Exists(sceneName)) {
        // The loading panel would never be replaced; the player stays where they are.
        Debug::LogError("Scene '{}' is not in the content; the scene change is skipped", sceneName);
        return false;
    }
    DisableAllMarkers();
    UIManager::Instance->ShowPanel<LoadingPanel>();
    if (beforeLoad) beforeLoad();
    // Asking for the scene that is already active reloads it: the loading panel just shown is then
    // replaced by that scene's first panel, instead of staying up for good.
    bool same = SceneManager::GetActiveScene().name() == sceneName;
    SceneLoader::LoadScene(sceneName, same);
    return true;
}
