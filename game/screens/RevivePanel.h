#pragma once
// The offer after the human player's death outside the sandbox: revive for a rewarded ad, or go on to the
// game-over panel (by button or when the countdown runs out). It pauses the game and hides the banner
// while it is up.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/screens/CountdownOfferPanel.h"

class RevivePanel : public CountdownOfferPanel {
    ENGINE_CLASS(RevivePanel, CountdownOfferPanel)

  public:
    // Content.
    engine::Ref<engine::Button> _reviveButton;
    engine::Ref<engine::Button> _continueButton;

    void Show() override;
    void Hide() override;
    void HideInternal() override;

    void OnReviveButton();
    // Hides this panel and shows the game-over panel.
    void ShowDeathPanel();

  protected:
    void Start() override;
    void OnRewarded() override;
    void OnCountdownEnded() override;
    void UpdateView(float timeLeft) override;
};
