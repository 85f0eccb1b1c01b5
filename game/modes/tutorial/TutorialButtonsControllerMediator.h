#pragma once
// Sits in a tutorial scene so that the level's designer-bound event lists reach the buttons controller
// of the HUD in the services scene (TutorialButtonsController.Instance).

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

class TutorialButtonsControllerMediator : public engine::Behaviour {
    ENGINE_CLASS(TutorialButtonsControllerMediator, engine::Behaviour)

  public:
    void MakeOnlyThisButtonClickable(engine::Button* button);
    void MakeAllInteractable();
    void RefreshButtonsList();
    void ClearExcludeList();
    void ExcludeButton(engine::Button* button);
};
