/*
 * Runs the timed part of an offer and leaves the reward and the decline to subclasses. _isCounting
 * marks the offer as open, and OnAdShown rewards only while it is set. Countdown does not clear
 * the flag when time runs out, so closing the offer depends on a call to StopCountdown.
 */
#include "game/screens/CountdownOfferPanel.h"

#include <cmath>
#include <string>

#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(CountdownOfferPanel, "CountdownOfferPanel") {
    r.Field("_reviveTime", &CountdownOfferPanel::_reviveTime);
    r.Field("_countdownSlider", &CountdownOfferPanel::_countdownSlider);
}

void CountdownOfferPanel::StartCountdown() {
    StopAllRoutines();
    _isCounting = true;
    StartRoutine(Countdown());
}

void CountdownOfferPanel::StopCountdown() {
    _isCounting = false;
    StopAllRoutines();
}

void CountdownOfferPanel::RequestAd(AdPlacement placement) {
    screens::RequestRewardedAd(this, placement);
}

void CountdownOfferPanel::OnAdShown() {
    if (!_isCounting) return;
    OnRewarded();
}

void CountdownOfferPanel::UpdateView(float timeLeft) {
    // When Countdown calls this, _reviveTime is above zero, because the routine started from it
    // and passed the check.
    if (MySlider* slider = _countdownSlider.get())
        slider->SetAmount(timeLeft / _reviveTime);
    else
        screens::ReportMissing(this, "_countdownSlider");
}

void CountdownOfferPanel::ShowSecondsLeft(float timeLeft) {
    if (MySlider* slider = _countdownSlider.get()) slider->SetText(std::to_string(int(std::ceil(timeLeft))));
}

engine::Routine CountdownOfferPanel::Countdown() {
    float timeLeft = _reviveTime;
    const float step = kCountdownStep;
    while (true) {
        // Also ends a time that is not a number.
        if (!(timeLeft > 0)) {
            OnCountdownEnded();
            co_return;
        }
        // Lowered before the view is updated: from 5 s the first view gets 4.9, which
        // ShowSecondsLeft still writes as 5.
        timeLeft -= step;
        UpdateView(timeLeft);
        co_await engine::WaitForSecondsRealtime{step};
    }
}
