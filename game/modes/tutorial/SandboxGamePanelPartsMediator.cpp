/*
 * Relays a tutorial level's on/off events to the sandbox HUD. The registration publishes each
 * setter under a string name, each setter hands Forward a pointer to the SandboxGamePanelParts
 * method of the same name, and Forward calls it on whichever HUD instance exists at that moment.
 * Nothing is stored here, so the state of a control lives wholly on the HUD side.
 */
#include "game/modes/tutorial/SandboxGamePanelPartsMediator.h"

#include "engine/log/Debug.h"
#include "game/modes/tutorial/SandboxGamePanelParts.h"

using Self = SandboxGamePanelPartsMediator;

// The strings are the names by which event lists find these methods, so renaming one cuts the
// bindings made to it even though the code still builds. A new control needs a line here as well
// as its setter.
ENGINE_REGISTER(SandboxGamePanelPartsMediator, "SandboxGamePanelPartsMediator") {
    r.Handler("SetActiveWeaponControlsBlock", &Self::SetActiveWeaponControlsBlock);
    r.Handler("SetActiveToolControlsBlock", &Self::SetActiveToolControlsBlock);
    r.Handler("SetActiveMovementJoystick", &Self::SetActiveMovementJoystick);
    r.Handler("SetActiveStoryModeButton", &Self::SetActiveStoryModeButton);
    r.Handler("SetActiveSpawnMenuButton", &Self::SetActiveSpawnMenuButton);
    r.Handler("SetActiveClearAllButton", &Self::SetActiveClearAllButton);
    r.Handler("SetActiveDeleteButton", &Self::SetActiveDeleteButton);
    r.Handler("SetActiveAddButton", &Self::SetActiveAddButton);
    r.Handler("SetActiveManipulateButton", &Self::SetActiveManipulateButton);
    r.Handler("SetActiveFireButton", &Self::SetActiveFireButton);
    r.Handler("SetActiveReloadButton", &Self::SetActiveReloadButton);
    r.Handler("SetActiveSwitchToShootingButton", &Self::SetActiveSwitchToShootingButton);
    r.Handler("SetActiveSwitchToManipulatingButton", &Self::SetActiveSwitchToManipulatingButton);
    r.Handler("SetActiveJumpButtons", &Self::SetActiveJumpButtons);
}

// Taking the operation as a member pointer keeps the lookup and the null test in one place for all
// the setters.
void Self::Forward(void (SandboxGamePanelParts::*operation)(bool), bool isActive) {
    // Looked up afresh on each call, since the HUD belongs to another scene and a kept pointer
    // could go stale.
    SandboxGamePanelParts* parts = SandboxGamePanelParts::Instance.get();
    if (!parts) {
        // The request is not queued: a HUD that appears later keeps its own state until the next
        // event.
        engine::Debug::LogWarning("SandboxGamePanelParts object does not exists!");
        return;
    }
    (parts->*operation)(isActive);
}

void Self::SetActiveWeaponControlsBlock(bool v) {
    Forward(&SandboxGamePanelParts::SetActiveWeaponControlsBlock, v);
}
void Self::SetActiveToolControlsBlock(bool v) {
    Forward(&SandboxGamePanelParts::SetActiveToolControlsBlock, v);
}
void Self::SetActiveMovementJoystick(bool v) {
    Forward(&SandboxGamePanelParts::SetActiveMovementJoystick, v);
}
void Self::SetActiveStoryModeButton(bool v) {
    Forward(&SandboxGamePanelParts::SetActiveStoryModeButton, v);
}
void Self::SetActiveSpawnMenuButton(bool v) {
    Forward(&SandboxGamePanelParts::SetActiveSpawnMenuButton, v);
}
void Self::SetActiveClearAllButton(bool v) {
    Forward(&SandboxGamePanelParts::SetActiveClearAllButton, v);
}
void Self::SetActiveDeleteButton(bool v) {
    Forward(&SandboxGamePanelParts::SetActiveDeleteButton, v);
}
void Self::SetActiveAddButton(bool v) {
    Forward(&SandboxGamePanelParts::SetActiveAddButton, v);
}
void Self::SetActiveManipulateButton(bool v) {
    Forward(&SandboxGamePanelParts::SetActiveManipulateButton, v);
}
void Self::SetActiveFireButton(bool v) {
    Forward(&SandboxGamePanelParts::SetActiveFireButton, v);
}
void Self::SetActiveReloadButton(bool v) {
    Forward(&SandboxGamePanelParts::SetActiveReloadButton, v);
}
void Self::SetActiveSwitchToShootingButton(bool v) {
    Forward(&SandboxGamePanelParts::SetActiveSwitchToShootingButton, v);
}
void Self::SetActiveSwitchToManipulatingButton(bool v) {
    Forward(&SandboxGamePanelParts::SetActiveSwitchToManipulatingButton, v);
}
// One flag goes over for the whole group, as the HUD holds its jump buttons in a list.
void Self::SetActiveJumpButtons(bool v) {
    Forward(&SandboxGamePanelParts::SetActiveJumpButtons, v);
}
