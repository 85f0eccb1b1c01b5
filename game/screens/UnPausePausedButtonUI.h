#pragma once
// The sandbox's resume-the-frozen button: visible only while the controller has paused some pause
// objects and others still run, with the number it has paused; a tap resumes those. Hidden in a level
// without a pause-object container. The button should sit on a child object: hiding it must not
// disable this component, which keeps listening for changes.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/pause/PauseObjectsContainer.h"

class UnPausePausedButtonUI : public engine::Behaviour {
    ENGINE_CLASS(UnPausePausedButtonUI, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Button> unPauseOnlyPausedButton;
    engine::Ref<engine::Text> pausedObjectsCountText;

    void UpdateUI();
    void OnButtonClick();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetButtonVisible(bool visible);

    engine::Ref<PauseObjectsContainer> _subscribed;
};
