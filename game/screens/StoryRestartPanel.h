#pragma once
// The story levels' death screen: it hides any banner, pauses, and restarts the level on its button.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/ui/PanelUI.h"

class StoryRestartPanel : public PanelUI {
    ENGINE_CLASS(StoryRestartPanel, PanelUI)

  public:
    // Content.
    engine::Ref<engine::Button> _restartButton;

    void Show() override;
    void Hide() override;
    void OnRestartButton();

  protected:
    void Start() override;
};
