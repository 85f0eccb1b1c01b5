/*
 * Fits the in-game controls to the mode being played: each Handle method switches the shooter
 * controls as one group and the nextbot sound button on its own. The panel plays no sound itself;
 * ToggleNextbotSound raises OnNextbotSoundToggle for listeners and keeps _isNextbotSoundPlaying to
 * choose the icon. Clicks are bound in Start, and the same methods are registered as handlers for
 * content.
 */
#include "game/screens/GamePanel.h"

#include "engine/log/Debug.h"
#include "engine/ui/UIImage.h"
#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(GamePanel, "GamePanel") {
    r.Field("_pauseButton", &GamePanel::_pauseButton);
    r.Field("_weaponInfo", &GamePanel::_weaponInfo);
    r.Field("crosshair", &GamePanel::crosshair);
    r.Field("weaponInfo", &GamePanel::weaponInfo);
    r.Field("reloadBtn", &GamePanel::reloadBtn);
    r.Field("jumpBtn", &GamePanel::jumpBtn);
    r.Field("rpgAdBtn", &GamePanel::rpgAdBtn);
    r.Field("grendaeLauncherBtn", &GamePanel::grendaeLauncherBtn);
    r.Field("adTimerBlock", &GamePanel::adTimerBlock);
    r.Field("_nextbotSoundButton", &GamePanel::_nextbotSoundButton);
    r.Field("_isNextbotSoundPlaying", &GamePanel::_isNextbotSoundPlaying);
    r.Field("_soundOnIcon", &GamePanel::_soundOnIcon);
    r.Field("_soundOffIcon", &GamePanel::_soundOffIcon);
    r.Handler("HandleHumanGameMode", &GamePanel::HandleHumanGameMode);
    r.Handler("HandleNextbotGameMode", &GamePanel::HandleNextbotGameMode);
    r.Handler("HandleToiletGameMode", &GamePanel::HandleToiletGameMode);
    r.Handler("ToggleNextbotSound", &GamePanel::ToggleNextbotSound);
    r.Handler("ShowWeaponInfo", &GamePanel::ShowWeaponInfo);
    r.Handler("OnPauseButton", &GamePanel::OnPauseButton);
}

void GamePanel::Start() {
    screens::AddClick(_pauseButton, this, &GamePanel::OnPauseButton, "_pauseButton");
    screens::AddClick(_nextbotSoundButton, this, &GamePanel::ToggleNextbotSound, "_nextbotSoundButton");
}

void GamePanel::OnPauseButton() {
    screens::ShowPausePanel();
}

void GamePanel::HandleHumanGameMode() {
    SetShooterControlsActive(true);
    SetSoundButtonActive(false);
}

void GamePanel::HandleNextbotGameMode() {
    // Cleared first so that the toggle ends with the flag on and the on icon showing, whatever the
    // state was before. The event is raised once on the way.
    _isNextbotSoundPlaying = false;
    ToggleNextbotSound();
    SetShooterControlsActive(false);
    // Comes after the toggle, so the icon is already set when the button appears.
    SetSoundButtonActive(true);
}

void GamePanel::HandleToiletGameMode() {
    SetShooterControlsActive(false);
    SetSoundButtonActive(false);
    engine::Debug::Log("Game Panel Handle Toule Game Mode");
}

void GamePanel::ToggleNextbotSound() {
    // Raised before the button is looked up, so listeners are told and the flag flips even when
    // there is no button to repaint. During the call the flag still holds its old value.
    OnNextbotSoundToggle.Invoke();
    _isNextbotSoundPlaying = !_isNextbotSoundPlaying;
    engine::Button* button = _nextbotSoundButton.get();
    if (!button) {
        screens::ReportMissing(this, "_nextbotSoundButton");
        return;
    }
    // The button's own picture: its target graphic, else the image beside it.
    auto* image = dynamic_cast<engine::UIImage*>(button->targetGraphic.get());
    // The cast gives null both for a missing graphic and for one that is not a UIImage, so either
    // case ends up here.
    if (!image) image = button->GetComponent<engine::UIImage>();
    if (!image) {
        screens::ReportMissing(this, "image on _nextbotSoundButton");
        return;
    }
    image->SetSprite(_isNextbotSoundPlaying ? _soundOnIcon.get() : _soundOffIcon.get());
}

// Works on the _weaponInfo block, which is a separate field from the weaponInfo object that
// SetShooterControlsActive switches.
void GamePanel::ShowWeaponInfo(bool show) {
    SimpleBlockUI* block = _weaponInfo.get();
    if (!block) {
        screens::ReportMissing(this, "_weaponInfo");
        return;
    }
    if (show)
        block->Show();
    else
        block->Hide();
}

// Human mode turns the whole group on, nextbot and toilet modes turn it off. A new shooter control
// belongs in this list, or it would stay visible in the monster modes.
void GamePanel::SetShooterControlsActive(bool active) {
    screens::SetActive(crosshair, active, this, "crosshair");
    screens::SetActive(weaponInfo, active, this, "weaponInfo");
    screens::SetActive(reloadBtn, active, this, "reloadBtn");
    screens::SetActive(jumpBtn, active, this, "jumpBtn");
    screens::SetActive(rpgAdBtn, active, this, "rpgAdBtn");
    screens::SetActive(grendaeLauncherBtn, active, this, "grendaeLauncherBtn");
}

// Switches the button's whole game object, not just whether it can be clicked.
void GamePanel::SetSoundButtonActive(bool active) {
    engine::Button* button = _nextbotSoundButton.get();
    if (button)
        button->gameObject()->SetActive(active);
    else
        screens::ReportMissing(this, "_nextbotSoundButton");
}
