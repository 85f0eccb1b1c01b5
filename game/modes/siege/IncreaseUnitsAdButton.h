#pragma once
// A siege screen button that offers a rewarded ad; a watched ad raises the siege unit cap by one.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/services/ads/IShowAd.h"

class IncreaseUnitsAdButton : public engine::Behaviour, public IShowAd {
    ENGINE_CLASS(IncreaseUnitsAdButton, engine::Behaviour)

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
