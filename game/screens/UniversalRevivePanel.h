#pragma once
// The revive offer of the siege loss. Its user listens to its three events: each ending by ad, button or
// countdown raises exactly one of OnReviveCounted or OnReviveDeclined, always before OnHideEvent; being
// hidden by another panel raises none of them. It pauses the game while it is up and leaves banners alone.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/screens/CountdownOfferPanel.h"

class UniversalRevivePanel : public CountdownOfferPanel {
    ENGINE_CLASS(UniversalRevivePanel, CountdownOfferPanel)

  public:
    engine::Event<> OnReviveDeclined;
    engine::Event<> OnReviveCounted;
    engine::Event<> OnHideEvent;

    // Content.
    engine::Ref<engine::Button> _reviveButton;
    engine::Ref<engine::Button> _continueButton;

    void Show() override;
    void Hide() override;
    void HideInternal() override;

    void OnReviveButton();
    // Declines the revive and hides.
    void OnTimerFinished();

  protected:
    void Start() override;
    void OnRewarded() override;
    void OnCountdownEnded() override;
    void UpdateView(float timeLeft) override;
};
