#pragma once
// The pattern of the offers that follow a death or a loss: a rewarded-ad button, a decline button and a
// countdown on real time (so it runs while the game is paused) that declines by itself.
//
// The countdown: t starts at `_reviveTime`; while t > 0, t drops by 0.1 (single precision), the view
// shows t and 0.1 s of real time pass. The first view update happens inside Show; a time of 0 or less
// ends the offer inside Show.
//
// An offer ends once, by ad, decline or countdown: a rewarded ad that completes after the offer ended
// (the request does not stop the countdown) or after another panel hid it is ignored.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/ui/MySlider.h"
#include "game/core/ui/PanelUI.h"
#include "game/services/ads/AdPlacement.h"
#include "game/services/ads/IShowAd.h"

class CountdownOfferPanel : public PanelUI, public IShowAd {
    ENGINE_CLASS(CountdownOfferPanel, PanelUI)

  public:
    static constexpr float kCountdownStep = 0.1f;

    // Content.
    float _reviveTime = 5;
    engine::Ref<MySlider> _countdownSlider;

    // Whether the offer is open: shown and not yet ended.
    bool IsCounting() const { return _isCounting; }

    void OnAdShown() final;

  protected:
    // Starts a fresh countdown from `_reviveTime`.
    void StartCountdown();
    // Ends the countdown; the offer is closed from now on.
    void StopCountdown();
    // Asks for the offer's rewarded ad with this panel as requester.
    void RequestAd(AdPlacement placement);

    // The offer's reward, once its ad was watched.
    virtual void OnRewarded() = 0;
    // What the decline button does; the countdown's end does the same.
    virtual void OnCountdownEnded() = 0;
    // The slider's fill; the revive panels also show the seconds left.
    virtual void UpdateView(float timeLeft);
    // The slider's text: the time left rounded up to whole seconds.
    void ShowSecondsLeft(float timeLeft);

  private:
    engine::Routine Countdown();

    bool _isCounting = false;
};
