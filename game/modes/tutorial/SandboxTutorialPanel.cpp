/*
 * Drives the tutorial's hints over the sandbox HUD. Each step combines up to three actions:
 * switching a hint object, sending the follower to a HUD control, and enabling or disabling spawn
 * menu buttons. Blocking happens in the allies tab step alone, and later steps release the buttons
 * piece by piece, so the steps depend on their order. DeactivateAllHelpers undoes them together.
 */
#include "game/modes/tutorial/SandboxTutorialPanel.h"

#include "engine/log/Debug.h"
#include "game/modes/tutorial/SandboxGamePanelParts.h"

using Self = SandboxTutorialPanel;

ENGINE_REGISTER(SandboxTutorialPanel, "SandboxTutorialPanel") {
    r.Field("elementFollower", &Self::elementFollower);
    r.Field("tutorialStepDataRenderer", &Self::tutorialStepDataRenderer);
    r.Field("movementAnimation", &Self::movementAnimation);
    r.Field("aimAnimation", &Self::aimAnimation);
    r.Field("spawnMenuAnimation", &Self::spawnMenuAnimation);
    r.Field("shootAnimation", &Self::shootAnimation);
    r.Field("spawnAnimation", &Self::spawnAnimation);
    r.Field("notUseStoreButtons", &Self::notUseStoreButtons);
    r.Field("agentTutorialButton", &Self::agentTutorialButton);
    r.Field("bigAgentTutorialButton", &Self::bigAgentTutorialButton);
    r.Field("applySelectAgentButton", &Self::applySelectAgentButton);
    r.Handler("SetActiveMovementAnimation", &Self::SetActiveMovementAnimation);
    r.Handler("SetActiveAimAnimation", &Self::SetActiveAimAnimation);
    r.Handler("SetActiveManipulatorAnimation", &Self::SetActiveManipulatorAnimation);
    r.Handler("SetActiveShootAnimation", &Self::SetActiveShootAnimation);
    r.Handler("SetActiveSelectSpawnMenuAnimation", &Self::SetActiveSelectSpawnMenuAnimation);
    r.Handler("SetActiveSpawnMenuSelectAlliesTabAnimation",
              &Self::SetActiveSpawnMenuSelectAlliesTabAnimation);
    r.Handler("SetActiveSpawnMenuSelectAgentAnimation", &Self::SetActiveSpawnMenuSelectAgentAnimation);
    r.Handler("SetActiveTutorial5SpawnAgentAnimation", &Self::SetActiveTutorial5SpawnAgentAnimation);
    r.Handler("SetCloseSpawnMenuAnimation", &Self::SetCloseSpawnMenuAnimation);
    r.Handler("SetSpawnAgentAnimation", &Self::SetSpawnAgentAnimation);
    r.Handler("SetSpawnAgentAnimationWithoutFade", &Self::SetSpawnAgentAnimationWithoutFade);
    r.Handler("DeactivateAllHelpers", &Self::DeactivateAllHelpers);
}

// Callers test the result and skip just the pointer, so their hints and button releases still take
// effect without a HUD.
SandboxGamePanelParts* Self::Parts() const {
    SandboxGamePanelParts* parts = SandboxGamePanelParts::Instance.get();
    if (!parts)
        engine::Debug::LogError("SandboxTutorialPanel '{}': no SandboxGamePanelParts to point at",
                                gameObject()->name());
    return parts;
}

// Switching off names the control again instead of clearing the follower outright, so callers must
// pass the same control for on and off.
void Self::PointAt(engine::GameObject* control, bool isActive) {
    UiElementFollower* follower = elementFollower.get();
    if (!follower) {
        engine::Debug::LogError("SandboxTutorialPanel '{}': elementFollower is missing",
                                gameObject()->name());
        return;
    }
    if (isActive)
        follower->SetDestination(control);
    else
        follower->CancelDestination(control);
}

// A missing button becomes a null object here, which avoids calling gameObject() on null; the
// follower receives that null.
void Self::PointAt(engine::Button* control, bool isActive) {
    PointAt(control ? control->gameObject() : nullptr, isActive);
}

// Hints are optional content: an unset one is passed over without a log.
void Self::SetHint(const engine::Ref<engine::GameObject>& hint, bool isActive) {
    if (engine::GameObject* object = hint.get()) object->SetActive(isActive);
}

// Switches the button component, not its game object. The qualified call picks the SetEnabled of
// Behaviour even if Button has a member of that name.
void Self::SetReacting(const engine::Ref<engine::Button>& button, bool reacting) {
    if (engine::Button* b = button.get()) b->Behaviour::SetEnabled(reacting);
}

void Self::SetStoreButtonsReacting(bool reacting) {
    for (const engine::Ref<engine::Button>& button : notUseStoreButtons)
        SetReacting(button, reacting);
}

void Self::SetActiveMovementAnimation(bool isActive) {
    SetHint(movementAnimation, isActive);
}

void Self::SetActiveAimAnimation(bool isActive) {
    SetHint(aimAnimation, isActive);
}

void Self::SetActiveManipulatorAnimation(bool isActive) {
    if (SandboxGamePanelParts* parts = Parts()) PointAt(parts->GetManipulateButton(), isActive);
}

void Self::SetActiveShootAnimation(bool isActive) {
    if (SandboxGamePanelParts* parts = Parts()) PointAt(parts->GetFireButton(), isActive);
    SetHint(shootAnimation, isActive);
}

void Self::SetActiveSelectSpawnMenuAnimation(bool isActive) {
    if (SandboxGamePanelParts* parts = Parts()) PointAt(parts->GetSpawnMenuButton(), isActive);
    SetHint(spawnMenuAnimation, isActive);
}

// Turning this off moves the pointer but releases nothing. The store buttons stay blocked until a
// spawn agent step, and the apply button until the close menu step.
void Self::SetActiveSpawnMenuSelectAlliesTabAnimation(bool isActive) {
    if (isActive) {
        SetStoreButtonsReacting(false);
        SetReacting(applySelectAgentButton, false);
    }
    if (SandboxGamePanelParts* parts = Parts()) PointAt(parts->GetSpawnMenuAlliesButton(), isActive);
}

// The release ignores isActive, so a call with false also enables the button. If the button is
// listed in notUseStoreButtons too, this must follow the allies tab step, which would block it
// again.
void Self::SetActiveSpawnMenuSelectAgentAnimation(bool isActive) {
    SetReacting(bigAgentTutorialButton, true);
    if (SandboxGamePanelParts* parts = Parts()) PointAt(parts->GetTutorial4SpawnAgentButton(), isActive);
}

void Self::SetActiveTutorial5SpawnAgentAnimation(bool isActive) {
    SetReacting(agentTutorialButton, true);
    if (SandboxGamePanelParts* parts = Parts()) PointAt(parts->GetTutorial5SpawnAgentButton(), isActive);
}

// Lets the apply button react again whichever flag comes in, ending the block set by the allies
// tab step.
void Self::SetCloseSpawnMenuAnimation(bool isActive) {
    SetReacting(applySelectAgentButton, true);
    if (SandboxGamePanelParts* parts = Parts()) PointAt(parts->GetSpawnMenuCloseButton(), isActive);
}

// Like the other releasing steps, it frees the store buttons on false as well, which
// DeactivateAllHelpers relies on.
void Self::SetSpawnAgentAnimation(bool isActive) {
    SetStoreButtonsReacting(true);
    if (SandboxGamePanelParts* parts = Parts()) PointAt(parts->GetAddButton(), isActive);
    SetHint(spawnAnimation, isActive);
}

void Self::SetSpawnAgentAnimationWithoutFade(bool isActive) {
    SetStoreButtonsReacting(true);
    if (SandboxGamePanelParts* parts = Parts()) PointAt(parts->GetAddButton(), isActive);
}

void Self::DeactivateAllHelpers() {
    SetActiveMovementAnimation(false);
    SetActiveAimAnimation(false);
    // Tested once here because each call below goes through Parts(), which would otherwise log an
    // error every time.
    if (SandboxGamePanelParts::Instance) {
        SetActiveShootAnimation(false);
        SetActiveManipulatorAnimation(false);
        SetActiveSelectSpawnMenuAnimation(false);
        // With false this blocks nothing, so the calls after it can release the buttons in any
        // order.
        SetActiveSpawnMenuSelectAlliesTabAnimation(false);
        SetActiveSpawnMenuSelectAgentAnimation(false);
        SetActiveTutorial5SpawnAgentAnimation(false);
        SetCloseSpawnMenuAnimation(false);
        SetSpawnAgentAnimation(false);
        SetSpawnAgentAnimationWithoutFade(false);
    }
    // Runs with or without a HUD, and clears the follower whatever control it was last given.
    if (UiElementFollower* follower = elementFollower.get()) follower->ResetDestination();
}
