/*
 * Update drains _timer while the timer is active and the ads manager has timer ads on, then hands
 * over to the Countdown routine once the period is spent and an interstitial is ready.
 * _isUiRoutineActive is the latch between the two: Update sets it before starting the routine and
 * the routine clears it at its end, so one countdown runs at a time. Code that stops the routine
 * from outside has to clear the flag as well, as Activate, Deactivate and OnDisable do.
 */
#include "game/screens/AdsTimer.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "game/core/ui/TextBlock.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/GamePanel.h"
#include "game/services/ads/AdsManager.h"

ENGINE_REGISTER(AdsTimer, "AdsTimer") {
    r.Field("_activateOnStart", &AdsTimer::_activateOnStart);
    r.Field("_notificationShowTime", &AdsTimer::_notificationShowTime);
    r.Handler("Activate", &AdsTimer::Activate);
    r.Handler("Deactivate", &AdsTimer::Deactivate);
}

namespace {

// Rounds up, so 2.1 s left reads "Ads in 3..." and 0 appears only when no time is left.
std::string CountdownText(float secondsLeft) {
    return "Ads in " + std::to_string(int(std::ceil(secondsLeft))) + "...";
}

}  // namespace

void AdsTimer::Start() {
    if (_activateOnStart) Activate();
}

void AdsTimer::Activate() {
    engine::Debug::Log("Ads Timer Activated");
    _isActive = true;
    _isUiRoutineActive = false;
    StopAllRoutines();
    ResetTimer();
}

void AdsTimer::Deactivate() {
    _isUiRoutineActive = false;
    _isActive = false;
    StopAllRoutines();
}

// Without an ads manager _timer keeps its old value.
void AdsTimer::ResetTimer() {
    if (const AdsManager* ads = AdsManager::Instance.get()) _timer = ads->TimerAdDelay();
}

void AdsTimer::Update() {
    if (!_isActive) return;
    const AdsManager* ads = AdsManager::Instance.get();
    if (!ads || !ads->IsTimerAds()) return;
    _timer -= engine::Time::deltaTime();
    // _timer goes on falling below zero while no interstitial is ready, so the countdown starts on
    // the first frame that has one.
    if (ads->ReadyToShowInterstitial() && !ads->IsTimerAdDisabled() && _timer <= 0 && !_isUiRoutineActive) {
        _isUiRoutineActive = true;
        StartRoutine(Countdown(_notificationShowTime));
    }
}

TextBlock* AdsTimer::CountdownLabel() {
    const UIManager* ui = UIManager::Instance.get();
    const GamePanel* panel = ui ? ui->FindPanelWith<GamePanel>() : nullptr;
    return panel ? panel->AdTimerBlock() : nullptr;
}

engine::Routine AdsTimer::Countdown(float seconds) {
    float t = seconds;
    // Without the label the countdown still runs, so the ad still comes.
    engine::Ref<TextBlock> label(CountdownLabel());
    if (label.get()) {
        _timerObject = label->gameObject();
        label->Show(CountdownText(t), t, true, false);
    } else {
        engine::Debug::LogWarning("AdsTimer {}: no ad-timer label on a GamePanel; counting down unseen",
                                  DebugPath());
    }
    while (t > 0) {
        t -= engine::Time::deltaTime();
        co_await engine::WaitForEndOfFrame{};
        // Fetched again after each wait, since the label may be gone by then.
        if (TextBlock* shown = label.get()) shown->UpdateText(CountdownText(t));
    }
    _isUiRoutineActive = false;
    // The period restarts even if the checks below turn the ad down, so the next try is a full
    // period away.
    ResetTimer();
    if (engine::GameObject* object = _timerObject.get()) object->SetActive(false);
    AdsManager* ads = AdsManager::Instance.get();
    if (ads && !ads->IsTimerAdDisabled() && ads->IsTimerAds())
        ads->ShowInterstitial(AdPlacement::Timer, nullptr);
}

void AdsTimer::OnDisable() {
    if (engine::GameObject* object = _timerObject.get()) object->SetActive(false);
    // A countdown cut off here would leave the timer waiting for it for good; the next countdown starts
    // once the timer runs again.
    StopAllRoutines();
    _isUiRoutineActive = false;
}
