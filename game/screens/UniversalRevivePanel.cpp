/*
 * Offers a revive for a rewarded ad while the game is paused and a countdown runs. The reward
 * raises OnReviveCounted, while the end of the countdown or the continue button raises
 * OnReviveDeclined. Both ways then call Hide, which resumes the game and raises OnHideEvent.
 */
#include "game/screens/UniversalRevivePanel.h"

#include "game/core/scenes/GameFlowManager.h"
#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(UniversalRevivePanel, "UniversalRevivePanel") {
    r.Field("_reviveButton", &UniversalRevivePanel::_reviveButton);
    r.Field("_continueButton", &UniversalRevivePanel::_continueButton);
    r.Handler("OnReviveButton", &UniversalRevivePanel::OnReviveButton);
    r.Handler("OnTimerFinished", &UniversalRevivePanel::OnTimerFinished);
}

void UniversalRevivePanel::Start() {
    screens::AddClick(_reviveButton, this, &UniversalRevivePanel::OnReviveButton, "_reviveButton");
    // Continuing counts as letting the time run out, so both share one handler.
    screens::AddClick(_continueButton, this, &UniversalRevivePanel::OnTimerFinished, "_continueButton");
}

void UniversalRevivePanel::Show() {
    PanelUI::Show();
    GameFlowManager::PauseGame(true);
    StartCountdown();
}

void UniversalRevivePanel::Hide() {
    // Stopped first, so the countdown cannot decline the offer after the panel has closed.
    StopCountdown();
    PanelUI::Hide();
    GameFlowManager::PauseGame(false);
    // Raised last, so listeners find the panel hidden and the pause already lifted.
    OnHideEvent.Invoke();
}

// Does the same clean-up as Hide but raises no OnHideEvent, so code waiting for that event is not
// told.
void UniversalRevivePanel::HideInternal() {
    StopCountdown();
    PanelUI::HideInternal();
    GameFlowManager::PauseGame(false);
}

void UniversalRevivePanel::OnReviveButton() {
    // Only asks for the ad; the panel stays open until OnRewarded or a decline closes it.
    RequestAd(AdPlacement::Revive);
}

void UniversalRevivePanel::OnTimerFinished() {
    // The outcome is raised before Hide, so listeners know it by the time OnHideEvent arrives;
    // OnRewarded keeps the same order.
    OnReviveDeclined.Invoke();
    Hide();
}

void UniversalRevivePanel::OnRewarded() {
    OnReviveCounted.Invoke();
    Hide();
}

void UniversalRevivePanel::OnCountdownEnded() {
    OnTimerFinished();
}

void UniversalRevivePanel::UpdateView(float timeLeft) {
    CountdownOfferPanel::UpdateView(timeLeft);
    ShowSecondsLeft(timeLeft);
}
