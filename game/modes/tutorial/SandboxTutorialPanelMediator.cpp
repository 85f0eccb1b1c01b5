/*
 * Passes a tutorial level's hint events on to SandboxTutorialPanel. Each registered setter gives
 * Forward a pointer to a panel method, and Forward asks UIManager for the panel on every call, so
 * no reference to it is kept here. The flag travels unchanged, and what it means is decided in the
 * panel.
 */
#include "game/modes/tutorial/SandboxTutorialPanelMediator.h"

#include "game/core/ui/UIManager.h"
#include "game/modes/tutorial/SandboxTutorialPanel.h"

using Self = SandboxTutorialPanelMediator;
using Panel = SandboxTutorialPanel;

// Event lists bind to these strings, so they must stay as they are even if a method is renamed.
// DeactivateAllHelpers has no entry, and since it takes no flag it would not fit Forward.
ENGINE_REGISTER(SandboxTutorialPanelMediator, "SandboxTutorialPanelMediator") {
    r.Handler("SetActiveMovementAnimation", &Self::SetActiveMovementAnimation);
    r.Handler("SetActiveAimAnimation", &Self::SetActiveAimAnimation);
    r.Handler("SetActiveManipulatorAnimation", &Self::SetActiveManipulatorAnimation);
    r.Handler("SetActiveShootAnimation", &Self::SetActiveShootAnimation);
    r.Handler("SetActiveSelectSpawnMenuAnimation", &Self::SetActiveSelectSpawnMenuAnimation);
    r.Handler("SetActiveSpawnMenuSelectAlliesTabAnimation",
              &Self::SetActiveSpawnMenuSelectAlliesTabAnimation);
    r.Handler("SetActiveSpawnMenuSelectAgentAnimation", &Self::SetActiveSpawnMenuSelectAgentAnimation);
    r.Handler("SetActiveTutorial5SelectAgentAnimation", &Self::SetActiveTutorial5SelectAgentAnimation);
    r.Handler("SetCloseSpawnMenuAnimation", &Self::SetCloseSpawnMenuAnimation);
    r.Handler("SetSpawnAgentAnimation", &Self::SetSpawnAgentAnimation);
    r.Handler("SetSpawnAgentAnimationWithoutFade", &Self::SetSpawnAgentAnimationWithoutFade);
}

// The panel manager reports a panel that is not registered and ends the call.
void Self::Forward(void (Panel::*operation)(bool), bool isActive) {
    (UIManager::Instance->GetPanel<Panel>()->*operation)(isActive);
}

void Self::SetActiveMovementAnimation(bool v) {
    Forward(&Panel::SetActiveMovementAnimation, v);
}
void Self::SetActiveAimAnimation(bool v) {
    Forward(&Panel::SetActiveAimAnimation, v);
}
void Self::SetActiveManipulatorAnimation(bool v) {
    Forward(&Panel::SetActiveManipulatorAnimation, v);
}
void Self::SetActiveShootAnimation(bool v) {
    Forward(&Panel::SetActiveShootAnimation, v);
}
void Self::SetActiveSelectSpawnMenuAnimation(bool v) {
    Forward(&Panel::SetActiveSelectSpawnMenuAnimation, v);
}
// Sending false later does not free the buttons that true blocked; the release comes from the
// events for the later steps.
void Self::SetActiveSpawnMenuSelectAlliesTabAnimation(bool v) {
    Forward(&Panel::SetActiveSpawnMenuSelectAlliesTabAnimation, v);
}
void Self::SetActiveSpawnMenuSelectAgentAnimation(bool v) {
    Forward(&Panel::SetActiveSpawnMenuSelectAgentAnimation, v);
}
// The name differs on the two sides: content binds to the Select form, while the panel's method
// has Spawn in its place. Changing either needs a change here.
void Self::SetActiveTutorial5SelectAgentAnimation(bool v) {
    Forward(&Panel::SetActiveTutorial5SpawnAgentAnimation, v);
}
// False is not an empty call: the panel enables its apply button for both values and uses the flag
// for the pointer alone.
void Self::SetCloseSpawnMenuAnimation(bool v) {
    Forward(&Panel::SetCloseSpawnMenuAnimation, v);
}
void Self::SetSpawnAgentAnimation(bool v) {
    Forward(&Panel::SetSpawnAgentAnimation, v);
}
// Shares its pointer target and button release with the setter above; only the spawn hint is left
// alone, so a hint switched on there must be switched off there.
void Self::SetSpawnAgentAnimationWithoutFade(bool v) {
    Forward(&Panel::SetSpawnAgentAnimationWithoutFade, v);
}
