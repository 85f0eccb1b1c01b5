/*
 * Connects a tutorial scene to the services: it shows the overlay and activates the level once
 * they are ready, and restores the button layout when it is destroyed.
 */
#include "game/modes/tutorial/TutorialSceneManager.h"

#include "engine/log/Debug.h"
#include "game/core/ui/UIManager.h"
#include "game/modes/tutorial/SandboxGamePanelParts.h"
#include "game/modes/tutorial/SandboxTutorialPanel.h"

ENGINE_REGISTER(TutorialSceneManager, "TutorialSceneManager") {
    r.Field("_levelController", &TutorialSceneManager::_levelController);
}

void TutorialSceneManager::OnServicesReady() {
    // Shown before Activate, so that the overlay is up when the mission begins. It is shown even
    // if no level controller is set.
    UIManager::Instance->ShowPanel<SandboxTutorialPanel>();
    if (TutorialLevelController* level = _levelController.get())
        level->Activate();
    else
        engine::Debug::LogError(
            "TutorialSceneManager '{}': _levelController is missing; the level cannot start",
            gameObject()->name());
}

void TutorialSceneManager::OnDestroy() {
    // The HUD parts may be gone before this object, and then there is no layout to restore.
    if (SandboxGamePanelParts* parts = SandboxGamePanelParts::Instance.get())
        parts->RestoreDefaultButtonsLayout();
}
