#pragma once
// The individual controls of the sandbox HUD, so that a tutorial level can hide every control but the one
// it teaches, point at one, or block one; RestoreDefaultButtonsLayout puts the full layout back.
// Lives on the HUD in the services scene and outlives the tutorial scenes.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/ui/SimpleBlockUI.h"

class SandboxGamePanelParts : public engine::Behaviour {
    ENGINE_CLASS(SandboxGamePanelParts, engine::Behaviour)

  public:
    static engine::Ref<SandboxGamePanelParts> Instance;

    // Content.
    engine::Ref<SimpleBlockUI> _weaponControlsBlock;
    engine::Ref<SimpleBlockUI> _toolControlsBlock;
    engine::Ref<engine::GameObject> movementJoystick;
    engine::Ref<engine::GameObject> storyModeButton;
    engine::Ref<engine::Button> spawnMenuButton;
    engine::Ref<engine::GameObject> clearAllButton;
    engine::Ref<engine::GameObject> deleteButton;
    engine::Ref<engine::GameObject> addButton;
    engine::Ref<engine::GameObject> manipulateButton;
    engine::Ref<engine::GameObject> reloadButton;
    engine::Ref<engine::GameObject> fireButton;
    engine::Ref<engine::GameObject> switchToShootingButton;
    engine::Ref<engine::GameObject> switchToManipulatingButton;
    std::vector<engine::Ref<engine::GameObject>> jumpButtons;
    engine::Ref<engine::Button> spawnMenuAlliesButton;
    engine::Ref<engine::Button> tutorial4SpawnAgentButton;
    engine::Ref<engine::Button> tutorial5SpawnAgentButton;
    engine::Ref<engine::Button> spawnMenuCloseButton;

    engine::GameObject* GetMovementJoystick() const { return movementJoystick.get(); }
    engine::GameObject* GetStoryModeButton() const { return storyModeButton.get(); }
    engine::Button* GetSpawnMenuButton() const { return spawnMenuButton.get(); }
    engine::GameObject* GetClearAllButton() const { return clearAllButton.get(); }
    engine::GameObject* GetDeleteButton() const { return deleteButton.get(); }
    engine::GameObject* GetAddButton() const { return addButton.get(); }
    engine::GameObject* GetManipulateButton() const { return manipulateButton.get(); }
    engine::GameObject* GetReloadButton() const { return reloadButton.get(); }
    engine::GameObject* GetFireButton() const { return fireButton.get(); }
    engine::GameObject* GetSwitchToShootingButton() const { return switchToShootingButton.get(); }
    engine::GameObject* GetSwitchToManipulatingButton() const { return switchToManipulatingButton.get(); }
    const std::vector<engine::Ref<engine::GameObject>>& GetJumpButtons() const { return jumpButtons; }
    engine::Button* GetSpawnMenuAlliesButton() const { return spawnMenuAlliesButton.get(); }
    engine::Button* GetTutorial4SpawnAgentButton() const { return tutorial4SpawnAgentButton.get(); }
    engine::Button* GetTutorial5SpawnAgentButton() const { return tutorial5SpawnAgentButton.get(); }
    engine::Button* GetSpawnMenuCloseButton() const { return spawnMenuCloseButton.get(); }

    void SetActiveWeaponControlsBlock(bool isActive);
    void SetActiveToolControlsBlock(bool isActive);
    void SetActiveMovementJoystick(bool isActive);
    void SetActiveStoryModeButton(bool isActive);
    void SetActiveSpawnMenuButton(bool isActive);
    void SetActiveClearAllButton(bool isActive);
    void SetActiveDeleteButton(bool isActive);
    void SetActiveAddButton(bool isActive);
    void SetActiveManipulateButton(bool isActive);
    void SetActiveFireButton(bool isActive);
    void SetActiveReloadButton(bool isActive);
    void SetActiveSwitchToShootingButton(bool isActive);
    void SetActiveSwitchToManipulatingButton(bool isActive);
    void SetActiveJumpButtons(bool isActive);

    // The sandbox's own layout: weapon block hidden, tool block shown, every other control active.
    void RestoreDefaultButtonsLayout();

  protected:
    void Awake() override;

  private:
    // A missing control is reported by its field name and the others still switch.
    void SetObjectActive(engine::GameObject* control, const char* field, bool isActive);
    void SetBlockShown(SimpleBlockUI* block, const char* field, bool isShown);
};
