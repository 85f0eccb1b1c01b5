#pragma once
// A siege screen button that offers a rewarded ad; a watched ad heals the siege base fully.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/services/ads/IShowAd.h"

class HealBaseAdButton : public engine::Behaviour, public IShowAd {
    ENGINE_CLASS(HealBaseAdButton, engine::Behaviour)

  public:
    // Content (falls back to the button on this object).
    engine::Ref<engine::Button> button;

    void OnAdShown() override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void OnClick();
};
