#pragma once
// Sits in a tutorial scene so that the level's designer-bound event lists can switch the hints of the
// tutorial overlay, which lives in the services scene: each call goes to the SandboxTutorialPanel
// registered with the panel manager.

#include "engine/core/Behaviour.h"

class SandboxTutorialPanel;

class SandboxTutorialPanelMediator : public engine::Behaviour {
    ENGINE_CLASS(SandboxTutorialPanelMediator, engine::Behaviour)

  public:
    void SetActiveMovementAnimation(bool isActive);
    void SetActiveAimAnimation(bool isActive);
    void SetActiveManipulatorAnimation(bool isActive);
    void SetActiveShootAnimation(bool isActive);
    void SetActiveSelectSpawnMenuAnimation(bool isActive);
    void SetActiveSpawnMenuSelectAlliesTabAnimation(bool isActive);
    void SetActiveSpawnMenuSelectAgentAnimation(bool isActive);
    // Goes to the panel's SetActiveTutorial5SpawnAgentAnimation.
    void SetActiveTutorial5SelectAgentAnimation(bool isActive);
    void SetCloseSpawnMenuAnimation(bool isActive);
    void SetSpawnAgentAnimation(bool isActive);
    void SetSpawnAgentAnimationWithoutFade(bool isActive);

  private:
    static void Forward(void (SandboxTutorialPanel::*operation)(bool), bool isActive);
};
