#pragma once
// The tutorial overlay over the sandbox HUD: hint animations, the pointer that follows the control to
// press (on the HUD's controls, reached through SandboxGamePanelParts) and the task-line renderer. Some
// hints also block or release buttons inside the spawn menu, so the player can only take the taught path.
// Lives in the services scene; what a level changes here stays until the content changes it back or
// DeactivateAllHelpers runs.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/ui/PanelUI.h"
#include "game/modes/tutorial/TutorialStepDataRenderer.h"
#include "game/modes/tutorial/UiElementFollower.h"

class SandboxGamePanelParts;

class SandboxTutorialPanel : public PanelUI {
    ENGINE_CLASS(SandboxTutorialPanel, PanelUI)

  public:
    // Content.
    engine::Ref<UiElementFollower> elementFollower;
    engine::Ref<TutorialStepDataRenderer> tutorialStepDataRenderer;
    engine::Ref<engine::GameObject> movementAnimation;
    engine::Ref<engine::GameObject> aimAnimation;
    engine::Ref<engine::GameObject> spawnMenuAnimation;
    engine::Ref<engine::GameObject> shootAnimation;
    engine::Ref<engine::GameObject> spawnAnimation;
    std::vector<engine::Ref<engine::Button>> notUseStoreButtons;
    engine::Ref<engine::Button> agentTutorialButton;
    engine::Ref<engine::Button> bigAgentTutorialButton;
    engine::Ref<engine::Button> applySelectAgentButton;

    TutorialStepDataRenderer* GetStepDataRenderer() const { return tutorialStepDataRenderer.get(); }

    void SetActiveMovementAnimation(bool isActive);
    void SetActiveAimAnimation(bool isActive);
    // Pointer on the HUD's grab button.
    void SetActiveManipulatorAnimation(bool isActive);
    // Pointer on the fire button, with the shoot hint.
    void SetActiveShootAnimation(bool isActive);
    // Pointer on the spawn-menu button, with the spawn-menu hint.
    void SetActiveSelectSpawnMenuAnimation(bool isActive);
    // When on, blocks the spawn menu's other buttons and its apply button; pointer on the allies tab.
    void SetActiveSpawnMenuSelectAlliesTabAnimation(bool isActive);
    // Releases the big agent entry; pointer on the first agent entry.
    void SetActiveSpawnMenuSelectAgentAnimation(bool isActive);
    // Releases the agent entry; pointer on the second agent entry.
    void SetActiveTutorial5SpawnAgentAnimation(bool isActive);
    // Releases the apply button; pointer on the spawn menu's close button.
    void SetCloseSpawnMenuAnimation(bool isActive);
    // Releases the spawn menu's other buttons; pointer on the HUD's spawn button, with the spawn hint.
    void SetSpawnAgentAnimation(bool isActive);
    // As SetSpawnAgentAnimation, without the spawn hint.
    void SetSpawnAgentAnimationWithoutFade(bool isActive);

    // Every hint off, every blocked button released, and the pointer sent nowhere.
    void DeactivateAllHelpers();

  private:
    // The HUD's controls; a missing HUD is reported and the pointer step skipped.
    SandboxGamePanelParts* Parts() const;
    void PointAt(engine::GameObject* control, bool isActive);
    void PointAt(engine::Button* control, bool isActive);
    static void SetHint(const engine::Ref<engine::GameObject>& hint, bool isActive);
    static void SetReacting(const engine::Ref<engine::Button>& button, bool reacting);
    void SetStoreButtonsReacting(bool reacting);
};
