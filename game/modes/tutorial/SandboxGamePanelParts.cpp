/*
 * Gives other code and content one place to show or hide the single controls of the sandbox panel.
 * Each public setter passes its control, the field's name and the wanted state to one of two
 * helpers: SetBlockShown for the two control blocks, SetObjectActive for the rest. The helpers log
 * a missing control and return, so one gap does not stop a longer sequence.
 * RestoreDefaultButtonsLayout is such a sequence, built from the setters themselves. Awake
 * publishes the panel as Instance.
 */
#include "game/modes/tutorial/SandboxGamePanelParts.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

engine::Ref<SandboxGamePanelParts> SandboxGamePanelParts::Instance;

ENGINE_REGISTER(SandboxGamePanelParts, "SandboxGamePanelParts") {
    r.Field("_weaponControlsBlock", &SandboxGamePanelParts::_weaponControlsBlock);
    r.Field("_toolControlsBlock", &SandboxGamePanelParts::_toolControlsBlock);
    r.Field("movementJoystick", &SandboxGamePanelParts::movementJoystick);
    r.Field("storyModeButton", &SandboxGamePanelParts::storyModeButton);
    r.Field("spawnMenuButton", &SandboxGamePanelParts::spawnMenuButton);
    r.Field("clearAllButton", &SandboxGamePanelParts::clearAllButton);
    r.Field("deleteButton", &SandboxGamePanelParts::deleteButton);
    r.Field("addButton", &SandboxGamePanelParts::addButton);
    r.Field("manipulateButton", &SandboxGamePanelParts::manipulateButton);
    r.Field("reloadButton", &SandboxGamePanelParts::reloadButton);
    r.Field("fireButton", &SandboxGamePanelParts::fireButton);
    r.Field("switchToShootingButton", &SandboxGamePanelParts::switchToShootingButton);
    r.Field("switchToManipulatingButton", &SandboxGamePanelParts::switchToManipulatingButton);
    r.Field("jumpButtons", &SandboxGamePanelParts::jumpButtons);
    // None of the setters below touches this field or the next three, and
    // RestoreDefaultButtonsLayout leaves them as they are.
    r.Field("spawnMenuAlliesButton", &SandboxGamePanelParts::spawnMenuAlliesButton);
    r.Field("tutorial4SpawnAgentButton", &SandboxGamePanelParts::tutorial4SpawnAgentButton);
    r.Field("tutorial5SpawnAgentButton", &SandboxGamePanelParts::tutorial5SpawnAgentButton);
    r.Field("spawnMenuCloseButton", &SandboxGamePanelParts::spawnMenuCloseButton);
    // The handlers up to SetActiveJumpButtons take the wanted state as a bool;
    // RestoreDefaultButtonsLayout takes nothing.
    r.Handler("SetActiveWeaponControlsBlock", &SandboxGamePanelParts::SetActiveWeaponControlsBlock);
    r.Handler("SetActiveToolControlsBlock", &SandboxGamePanelParts::SetActiveToolControlsBlock);
    r.Handler("SetActiveMovementJoystick", &SandboxGamePanelParts::SetActiveMovementJoystick);
    r.Handler("SetActiveStoryModeButton", &SandboxGamePanelParts::SetActiveStoryModeButton);
    r.Handler("SetActiveSpawnMenuButton", &SandboxGamePanelParts::SetActiveSpawnMenuButton);
    r.Handler("SetActiveClearAllButton", &SandboxGamePanelParts::SetActiveClearAllButton);
    r.Handler("SetActiveDeleteButton", &SandboxGamePanelParts::SetActiveDeleteButton);
    r.Handler("SetActiveAddButton", &SandboxGamePanelParts::SetActiveAddButton);
    r.Handler("SetActiveManipulateButton", &SandboxGamePanelParts::SetActiveManipulateButton);
    r.Handler("SetActiveFireButton", &SandboxGamePanelParts::SetActiveFireButton);
    r.Handler("SetActiveReloadButton", &SandboxGamePanelParts::SetActiveReloadButton);
    r.Handler("SetActiveSwitchToShootingButton", &SandboxGamePanelParts::SetActiveSwitchToShootingButton);
    r.Handler("SetActiveSwitchToManipulatingButton",
              &SandboxGamePanelParts::SetActiveSwitchToManipulatingButton);
    r.Handler("SetActiveJumpButtons", &SandboxGamePanelParts::SetActiveJumpButtons);
    r.Handler("RestoreDefaultButtonsLayout", &SandboxGamePanelParts::RestoreDefaultButtonsLayout);
}

ENGINE_ON_TEST_RESET() {
    // The static reference would otherwise carry over from one test to the next.
    SandboxGamePanelParts::Instance.reset();
}

void SandboxGamePanelParts::Awake() {
    // A panel that wakes later replaces the earlier one here.
    Instance = engine::Ref<SandboxGamePanelParts>(this);
}

// The field name serves only the error text, so it has to be kept in step by hand when a field is
// renamed.
void SandboxGamePanelParts::SetObjectActive(engine::GameObject* control, const char* field, bool isActive) {
    if (control)
        control->SetActive(isActive);
    else
        engine::Debug::LogError("SandboxGamePanelParts '{}': {} is missing", gameObject()->name(), field);
}

// Blocks go through their own Show and Hide instead of having their object switched directly, so a
// new block setter should use this helper and not SetObjectActive.
void SandboxGamePanelParts::SetBlockShown(SimpleBlockUI* block, const char* field, bool isShown) {
    if (!block)
        engine::Debug::LogError("SandboxGamePanelParts '{}': {} is missing", gameObject()->name(), field);
    else if (isShown)
        block->Show();
    else
        block->Hide();
}

void SandboxGamePanelParts::SetActiveWeaponControlsBlock(bool isActive) {
    SetBlockShown(_weaponControlsBlock.get(), "_weaponControlsBlock", isActive);
}
void SandboxGamePanelParts::SetActiveToolControlsBlock(bool isActive) {
    SetBlockShown(_toolControlsBlock.get(), "_toolControlsBlock", isActive);
}
void SandboxGamePanelParts::SetActiveMovementJoystick(bool isActive) {
    SetObjectActive(movementJoystick.get(), "movementJoystick", isActive);
}
void SandboxGamePanelParts::SetActiveStoryModeButton(bool isActive) {
    SetObjectActive(storyModeButton.get(), "storyModeButton", isActive);
}
void SandboxGamePanelParts::SetActiveSpawnMenuButton(bool isActive) {
    engine::Button* button = spawnMenuButton.get();
    // This control is held as a Button component, so its object has to be fetched first. A missing
    // button is passed on as null, which gives the same error as any other missing control instead
    // of a null dereference.
    SetObjectActive(button ? button->gameObject() : nullptr, "spawnMenuButton", isActive);
}
void SandboxGamePanelParts::SetActiveClearAllButton(bool isActive) {
    SetObjectActive(clearAllButton.get(), "clearAllButton", isActive);
}
void SandboxGamePanelParts::SetActiveDeleteButton(bool isActive) {
    SetObjectActive(deleteButton.get(), "deleteButton", isActive);
}
void SandboxGamePanelParts::SetActiveAddButton(bool isActive) {
    SetObjectActive(addButton.get(), "addButton", isActive);
}
void SandboxGamePanelParts::SetActiveManipulateButton(bool isActive) {
    SetObjectActive(manipulateButton.get(), "manipulateButton", isActive);
}
void SandboxGamePanelParts::SetActiveFireButton(bool isActive) {
    SetObjectActive(fireButton.get(), "fireButton", isActive);
}
void SandboxGamePanelParts::SetActiveReloadButton(bool isActive) {
    SetObjectActive(reloadButton.get(), "reloadButton", isActive);
}
void SandboxGamePanelParts::SetActiveSwitchToShootingButton(bool isActive) {
    SetObjectActive(switchToShootingButton.get(), "switchToShootingButton", isActive);
}
void SandboxGamePanelParts::SetActiveSwitchToManipulatingButton(bool isActive) {
    SetObjectActive(switchToManipulatingButton.get(), "switchToManipulatingButton", isActive);
}
void SandboxGamePanelParts::SetActiveJumpButtons(bool isActive) {
    // Each empty entry logs its own error under the same name, without its position, and the
    // others are still switched. An empty list does nothing and logs nothing.
    for (const engine::Ref<engine::GameObject>& button : jumpButtons)
        SetObjectActive(button.get(), "jumpButtons", isActive);
}

// Sets a fixed layout and does not bring back an earlier one: whatever was shown or hidden before,
// the result is the same. A control that gets a new setter must be added here too if a restore is
// to cover it.
void SandboxGamePanelParts::RestoreDefaultButtonsLayout() {
    // The weapon block is the one control hidden by default; the tool block takes its place.
    SetActiveWeaponControlsBlock(false);
    SetActiveToolControlsBlock(true);
    SetActiveMovementJoystick(true);
    SetActiveStoryModeButton(true);
    SetActiveSpawnMenuButton(true);
    SetActiveClearAllButton(true);
    SetActiveDeleteButton(true);
    SetActiveAddButton(true);
    SetActiveManipulateButton(true);
    // The reload and fire buttons get their own active state back although the weapon block was
    // hidden above, so an earlier call that switched them off leaves no trace.
    SetActiveReloadButton(true);
    SetActiveFireButton(true);
    // Both switch buttons are turned on together; this method does not choose between them by
    // mode.
    SetActiveSwitchToShootingButton(true);
    SetActiveSwitchToManipulatingButton(true);
    SetActiveJumpButtons(true);
}
