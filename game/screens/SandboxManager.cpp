/*
 * Publishes the sandbox scene's manager and opens its panel. Awake runs before the services are
 * ready, so the panel waits for OnServicesReady.
 */
#include "game/screens/SandboxManager.h"

#include "engine/core/StaticReset.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/SandboxGamePanel.h"
#include "game/screens/SpawnMenuTutorialStart.h"
#include "game/services/ads/AdsManager.h"

engine::Ref<SandboxManager> SandboxManager::Instance;

ENGINE_ON_TEST_RESET() {
    SandboxManager::Instance.reset();
}

ENGINE_REGISTER(SandboxManager, "SandboxManager") {
    r.Field("disableMenuTutorial", &SandboxManager::disableMenuTutorial);
}

void SandboxManager::Awake() {
    Instance = engine::Ref<SandboxManager>(this);
    // Without an ads manager the scene simply starts with no ad.
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowGameSceneStartInterstitial();
}

void SandboxManager::OnServicesReady() {
    auto* panel = UIManager::Instance->ShowPanelAndGet<SandboxGamePanel>();
    StartSpawnMenuHighlight(panel, disableMenuTutorial);
}
