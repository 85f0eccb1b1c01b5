#pragma once
// The offer after a death when players start unarmed: a rewarded ad arms the next spawn, a skip (or the
// countdown's end) revives unarmed. It pauses the game while it is up and leaves banners alone.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/screens/CountdownOfferPanel.h"

class WeaponRespawnPanel : public CountdownOfferPanel {
    ENGINE_CLASS(WeaponRespawnPanel, CountdownOfferPanel)

  public:
    // Content.
    engine::Ref<engine::Button> _adButton;
    engine::Ref<engine::Button> _skipButton;

    void Show() override;
    void Hide() override;
    void HideInternal() override;

    void OnAdButton();
    // Hides and revives the player.
    void OnSkipButton();

  protected:
    void Start() override;
    void OnRewarded() override;
    void OnCountdownEnded() override;
};
