/*
 * Runs a timed ad-or-skip offer that ends in a revive. Show pauses the game and both hide paths
 * unpause it. Skip, timeout and reward all meet in OnSkipButton; HideInternal unpauses but revives
 * nobody.
 */
#include "game/screens/WeaponRespawnPanel.h"

#include "game/core/scenes/GameFlowManager.h"
#include "game/player/controllers/PlayerController.h"
#include "game/player/weapons/WeaponController.h"
#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(WeaponRespawnPanel, "WeaponRespawnPanel") {
    r.Field("_adButton", &WeaponRespawnPanel::_adButton);
    r.Field("_skipButton", &WeaponRespawnPanel::_skipButton);
    r.Handler("OnAdButton", &WeaponRespawnPanel::OnAdButton);
    r.Handler("OnSkipButton", &WeaponRespawnPanel::OnSkipButton);
}

void WeaponRespawnPanel::Start() {
    screens::AddClick(_adButton, this, &WeaponRespawnPanel::OnAdButton, "_adButton");
    screens::AddClick(_skipButton, this, &WeaponRespawnPanel::OnSkipButton, "_skipButton");
}

void WeaponRespawnPanel::Show() {
    PanelUI::Show();
    GameFlowManager::PauseGame(true);
    StartCountdown();
}

void WeaponRespawnPanel::Hide() {
    StopCountdown();
    PanelUI::Hide();
    GameFlowManager::PauseGame(false);
}

void WeaponRespawnPanel::HideInternal() {
    StopCountdown();
    PanelUI::HideInternal();
    GameFlowManager::PauseGame(false);
}

void WeaponRespawnPanel::OnAdButton() {
    RequestAd(AdPlacement::WeaponOnStart);
}

void WeaponRespawnPanel::OnSkipButton() {
    // Hiding comes first, so the game is unpaused by the time the player is revived. With no
    // player the panel still closes and the game resumes.
    Hide();
    if (PlayerController* player = PlayerController::Instance.get()) player->RevivePlayer();
}

void WeaponRespawnPanel::OnRewarded() {
    // Must come before OnSkipButton, which revives at once; set later, it would miss that spawn.
    WeaponController::SetArmedState(true);
    OnSkipButton();
}

void WeaponRespawnPanel::OnCountdownEnded() {
    OnSkipButton();
}
