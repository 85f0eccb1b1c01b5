/*
 * Offers a revive with a time limit while the game is paused. Show starts the countdown; a
 * rewarded ad leads to OnRewarded and the revive, while the continue button and the end of the
 * countdown both lead to ShowDeathPanel. Each exit goes through Hide, which stops the countdown
 * and lifts the pause.
 */
#include "game/screens/RevivePanel.h"

#include "game/core/scenes/GameFlowManager.h"
#include "game/core/ui/UIManager.h"
#include "game/player/controllers/PlayerController.h"
#include "game/screens/DeathPanel.h"
#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(RevivePanel, "RevivePanel") {
    r.Field("_reviveButton", &RevivePanel::_reviveButton);
    r.Field("_continueButton", &RevivePanel::_continueButton);
    r.Handler("OnReviveButton", &RevivePanel::OnReviveButton);
    r.Handler("ShowDeathPanel", &RevivePanel::ShowDeathPanel);
}

void RevivePanel::Start() {
    screens::AddClick(_reviveButton, this, &RevivePanel::OnReviveButton, "_reviveButton");
    screens::AddClick(_continueButton, this, &RevivePanel::ShowDeathPanel, "_continueButton");
}

void RevivePanel::Show() {
    PanelUI::Show();
    GameFlowManager::PauseGame(true);
    screens::HideBanner();
    StartCountdown();
}

void RevivePanel::Hide() {
    // Stopped first: a countdown left running would reach OnCountdownEnded and open the game-over
    // panel after this one had closed.
    StopCountdown();
    PanelUI::Hide();
    GameFlowManager::PauseGame(false);
}

void RevivePanel::HideInternal() {
    StopCountdown();
    PanelUI::HideInternal();
    GameFlowManager::PauseGame(false);
}

void RevivePanel::OnReviveButton() {
    RequestAd(AdPlacement::Revive);
}

void RevivePanel::ShowDeathPanel() {
    Hide();
    if (UIManager* ui = UIManager::Instance.get()) ui->ShowPanel<DeathPanel>();
}

void RevivePanel::OnRewarded() {
    // Closes the offer and unpauses before the player is revived; without a player, only the panel
    // closes.
    Hide();
    if (PlayerController* player = PlayerController::Instance.get()) player->RevivePlayer();
}

void RevivePanel::OnCountdownEnded() {
    ShowDeathPanel();
}

void RevivePanel::UpdateView(float timeLeft) {
    CountdownOfferPanel::UpdateView(timeLeft);
    ShowSecondsLeft(timeLeft);
}
