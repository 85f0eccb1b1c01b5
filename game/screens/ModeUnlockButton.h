#pragma once
// A menu button that keeps a mode locked until the player has watched a number of rewarded ads for it.
// Each tap while the saved counter is short asks for one ad; each ad watched to its end adds one to the
// counter; once the counter reaches the requirement the next tap opens the mode. Buttons that share a
// counter share the progress.
//
// The subclasses choose the counter, the placement, what opening means and how the open state shows.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdPlacement.h"
#include "game/services/ads/IShowAd.h"

class ModeUnlockButton : public engine::Behaviour, public IShowAd {
    ENGINE_CLASS(ModeUnlockButton, engine::Behaviour)

  public:
    // Content.
    int adsRequired = 3;
    engine::Ref<engine::Text> adsCounterTxt;

    // The button on this object, taken when the component is created.
    engine::Ref<engine::Button> btn;

    void Tap();
    void OnAdShown() override;
    void UpdateUI();

    bool IsUnlocked() const { return Counter() >= adsRequired; }

  protected:
    void Awake() override;
    void OnEnable() override;

    virtual int Counter() const = 0;
    virtual void SaveCounter(int value) = 0;
    virtual AdPlacement Placement() const = 0;
    virtual void Unlock() = 0;
    // The counter has reached the requirement.
    virtual void ShowUnlocked() = 0;
};
