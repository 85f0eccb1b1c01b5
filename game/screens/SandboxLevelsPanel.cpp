/*
 * Loads a chosen sandbox scene behind the loading panel, or returns to the menu. Both paths need a
 * live UIManager.
 */
#include "game/screens/SandboxLevelsPanel.h"

#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "game/core/ui/LoadingPanel.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/MenuPanel.h"
#include "game/services/analytics/CustomAnalyticsService.h"

ENGINE_REGISTER(SandboxLevelsPanel, "SandboxLevelsPanel") {
    r.Handler("LoadSandboxLevel", &SandboxLevelsPanel::LoadSandboxLevel);
    r.Handler("BackToMenu", &SandboxLevelsPanel::BackToMenu);
}

void SandboxLevelsPanel::LoadSandboxLevel(const std::string& sceneName) {
    // Checked before the loading panel opens, since only a scene change would take that panel
    // away.
    if (!engine::SceneManager::Exists(sceneName)) {
        engine::Debug::LogError("SandboxLevelsPanel {}: scene '{}' is not in the content; nothing is loaded",
                                DebugPath(), sceneName);
        return;
    }
    UIManager::Instance->ShowPanel<LoadingPanel>();
    // The analytics event goes out before the load is requested.
    CustomAnalyticsService::SendPlaySandbox(sceneName);
    engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
}

void SandboxLevelsPanel::BackToMenu() {
    UIManager::Instance->ShowPanel<MenuPanel>();
}
