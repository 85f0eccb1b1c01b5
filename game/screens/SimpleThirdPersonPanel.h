#pragma once
// The heads-up panel of the third-person test scene: a pause button only.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/ui/PanelUI.h"

class SimpleThirdPersonPanel : public PanelUI {
    ENGINE_CLASS(SimpleThirdPersonPanel, PanelUI)

  public:
    // Content.
    engine::Ref<engine::Button> _pauseButton;

    void OnPauseButton();

  protected:
    void Start() override;
};
