#pragma once
// An offer of an armed start for a rewarded ad, with a continue callback run on every ending (ad, skip or
// countdown). Unlike the other offers it neither pauses nor unpauses the game.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/screens/CountdownOfferPanel.h"

class WeaponOfferPanel : public CountdownOfferPanel {
    ENGINE_CLASS(WeaponOfferPanel, CountdownOfferPanel)

  public:
    // Content.
    engine::Ref<engine::Button> _adButton;
    engine::Ref<engine::Button> _skipButton;

    // Stores what to do once the offer ends.
    void Init(std::function<void()> continueCallback);

    void Show() override;
    void Hide() override;
    void HideInternal() override;

    void OnAdButton();
    void OnSkipButton();

  protected:
    void Start() override;
    void OnRewarded() override;
    void OnCountdownEnded() override;

  private:
    void Continue();

    std::function<void()> _continueCallback;
};
