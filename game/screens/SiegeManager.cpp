/*
 * Publishes the siege scene's manager in Awake, then opens the siege panel once the services are
 * ready.
 */
#include "game/screens/SiegeManager.h"

#include "engine/core/StaticReset.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/SiegeGamePanel.h"
#include "game/screens/SpawnMenuTutorialStart.h"

engine::Ref<SiegeManager> SiegeManager::Instance;

ENGINE_ON_TEST_RESET() {
    SiegeManager::Instance.reset();
}

ENGINE_REGISTER(SiegeManager, "SiegeManager") {
    r.Field("disableMenuTutorial", &SiegeManager::disableMenuTutorial);
}

void SiegeManager::Awake() {
    Instance = engine::Ref<SiegeManager>(this);
}

void SiegeManager::OnServicesReady() {
    auto* panel = UIManager::Instance->ShowPanelAndGet<SiegeGamePanel>();
    // Takes the panel just shown, so it must follow ShowPanelAndGet; disableMenuTutorial is passed
    // along from content.
    StartSpawnMenuHighlight(panel, disableMenuTutorial);
}
