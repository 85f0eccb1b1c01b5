/*
 * Runs a timed choice between an ad and a skip, then hands control back through the callback given
 * to Init. Show starts the countdown; a skip, a timeout and a reward each hide the panel and then
 * run the callback. HideInternal takes the panel down without running it.
 */
#include "game/screens/WeaponOfferPanel.h"

#include "game/player/weapons/WeaponController.h"
#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(WeaponOfferPanel, "WeaponOfferPanel") {
    r.Field("_adButton", &WeaponOfferPanel::_adButton);
    r.Field("_skipButton", &WeaponOfferPanel::_skipButton);
    r.Handler("OnAdButton", &WeaponOfferPanel::OnAdButton);
    r.Handler("OnSkipButton", &WeaponOfferPanel::OnSkipButton);
}

void WeaponOfferPanel::Init(std::function<void()> continueCallback) {
    _continueCallback = std::move(continueCallback);
}

void WeaponOfferPanel::Start() {
    screens::AddClick(_adButton, this, &WeaponOfferPanel::OnAdButton, "_adButton");
    screens::AddClick(_skipButton, this, &WeaponOfferPanel::OnSkipButton, "_skipButton");
}

void WeaponOfferPanel::Show() {
    PanelUI::Show();
    StartCountdown();
}

void WeaponOfferPanel::Hide() {
    StopCountdown();
    PanelUI::Hide();
}

void WeaponOfferPanel::HideInternal() {
    // Deactivating the object ends the countdown's routine as well.
    StopCountdown();
    PanelUI::HideInternal();
}

void WeaponOfferPanel::OnAdButton() {
    RequestAd(AdPlacement::WeaponOnStart);
}

void WeaponOfferPanel::OnSkipButton() {
    // Hidden before the callback runs, so a callback that shows this panel again is not undone by
    // a late hide.
    Hide();
    Continue();
}

void WeaponOfferPanel::OnRewarded() {
    // Set before Continue, so whatever the callback starts already finds the player armed.
    WeaponController::SetArmedState(true);
    Hide();
    Continue();
}

void WeaponOfferPanel::OnCountdownEnded() {
    OnSkipButton();
}

void WeaponOfferPanel::Continue() {
    // An offer shown without Init just closes.
    if (!_continueCallback) return;
    // A copy: the callback may Init the panel again.
    const std::function<void()> callback = _continueCallback;
    callback();
}
