#pragma once
// Sits in a tutorial scene so that the level's designer-bound event lists can switch controls of the
// sandbox HUD, which lives in the services scene. Each call goes to SandboxGamePanelParts.Instance, or is
// dropped with a warning when there is none.

#include "engine/core/Behaviour.h"

class SandboxGamePanelParts;

class SandboxGamePanelPartsMediator : public engine::Behaviour {
    ENGINE_CLASS(SandboxGamePanelPartsMediator, engine::Behaviour)

  public:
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

  private:
    static void Forward(void (SandboxGamePanelParts::*operation)(bool), bool isActive);
};
