/*
 * Publishes the scene's manager through Instance on Awake, then opens the sandbox HUD panel when
 * the services report ready, since UIManager is used unchecked.
 */
#include "game/modes/tutorial/SandboxTutorialManager.h"

#include "engine/core/StaticReset.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/SandboxGamePanel.h"

engine::Ref<SandboxTutorialManager> SandboxTutorialManager::Instance;

ENGINE_REGISTER(SandboxTutorialManager, "SandboxTutorialManager") {}

// A static reference outlives a test's objects, so it is cleared between tests.
ENGINE_ON_TEST_RESET() {
    SandboxTutorialManager::Instance.reset();
}

void SandboxTutorialManager::Awake() {
    Instance = engine::Ref<SandboxTutorialManager>(this);
}

void SandboxTutorialManager::OnServicesReady() {
    UIManager::Instance->ShowPanel<SandboxGamePanel>();
}
