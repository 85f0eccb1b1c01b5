#pragma once
// The pause screen: stops the game (time scale 0), puts a banner at the top while open and offers
// resume, the look sensitivity and a way back to the menu. Resuming puts the banner back as it was when
// the panel opened; leaving for the menu removes every banner. Meant as a sub-panel, so hiding it does
// not bring the in-game panel back by itself.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/core/ui/PanelUI.h"

class PausePanel : public PanelUI {
    ENGINE_CLASS(PausePanel, PanelUI)

  public:
    // Content.
    engine::Ref<engine::Button> _menuButton;
    engine::Ref<engine::Button> _resumeButton;
    engine::Ref<engine::Slider> _senseSlider;

    // Whether a banner was on screen when the panel opened.
    bool bannerIsShownToPause = false;

    void Show() override;
    void Hide() override;
    void HideInternal() override;
    void Resume();
    void OnSenseSlider(float value);
    void OnMenuButton();

  protected:
    void Start() override;
};
