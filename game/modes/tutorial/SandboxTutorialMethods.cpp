/*
 * Narrows the spawn menu to its allies tab by passing that HUD button to the buttons controller.
 * Neither singleton is tested for null, so both must exist before the event fires.
 */
#include "game/modes/tutorial/SandboxTutorialMethods.h"

#include "engine/log/Debug.h"
#include "game/modes/tutorial/SandboxGamePanelParts.h"
#include "game/modes/tutorial/TutorialButtonsController.h"

ENGINE_REGISTER(SandboxTutorialMethods, "SandboxTutorialMethods") {
    r.Handler("SetOnlySpawnMenuAlliesTabClickable",
              &SandboxTutorialMethods::SetOnlySpawnMenuAlliesTabClickable);
}

void SandboxTutorialMethods::SetOnlySpawnMenuAlliesTabClickable() {
    engine::Debug::Log("Kik");
    TutorialButtonsController::Instance->MakeOnlyThisButtonClickable(
        SandboxGamePanelParts::Instance->GetSpawnMenuAlliesButton());
}
