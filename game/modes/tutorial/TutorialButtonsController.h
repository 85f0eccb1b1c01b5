#pragma once
// Makes only one button clickable at a time during a tutorial: it keeps the buttons found under a set of
// transforms (less an exclude list) and switches their interactable flags.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

class TutorialButtonsController : public engine::Behaviour {
    ENGINE_CLASS(TutorialButtonsController, engine::Behaviour)

  public:
    static engine::Ref<TutorialButtonsController> Instance;

    // Content.
    std::vector<engine::Ref<engine::Transform>> transformsToSearchForButtons;
    std::vector<engine::Ref<engine::Button>> excludeButtons;
    bool refreshButtonsAtStart = false;

    const std::vector<engine::Ref<engine::Button>>& Buttons() const { return _buttons; }

    // The target becomes interactable (listed or not), every other listed button not.
    void MakeOnlyThisButtonClickable(engine::Button* button);
    void MakeAllInteractable();
    // Every button under each search transform (inactive ones too), in list order, less each excluded
    // button once.
    void RefreshButtonsList();
    // The exclude list takes effect at the next refresh.
    void ClearExcludeList();
    void ExcludeButton(engine::Button* button);

  protected:
    void Awake() override;
    void Start() override;

  private:
    std::vector<engine::Ref<engine::Button>> _buttons;
};
