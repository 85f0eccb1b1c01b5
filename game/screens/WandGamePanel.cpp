/*
 * Routes button clicks to the player, the pause panel and the spawn menu, and switches the panel's
 * blocks on and off. Start wires the four buttons. A weapon or wand click goes to the player and
 * touches no block here; the control blocks change through their own show and hide methods.
 * Opening the spawn menu hides the gameplay block, and a callback given to the menu brings it
 * back. A block or menu left unset is reported and skipped.
 */
#include "game/screens/WandGamePanel.h"

#include "game/player/controllers/PlayerController.h"
#include "game/screens/PanelWiring.h"
#include "game/screens/RemoveAllWandMeButton.h"
#include "game/screens/SpawnItemUnlockedNotification.h"
#include "game/screens/SpawnMenuButtonHighlighter.h"
#include "game/screens/SpawnMenuManagerUI.h"

ENGINE_REGISTER(WandGamePanel, "WandGamePanel") {
    r.Field("_pauseButton", &WandGamePanel::_pauseButton);
    r.Field("adTimerBlock", &WandGamePanel::adTimerBlock);
    r.Field("_spawnMenuButton", &WandGamePanel::_spawnMenuButton);
    r.Field("_spawnMenu", &WandGamePanel::_spawnMenu);
    r.Field("_switchToWeaponButton", &WandGamePanel::_switchToWeaponButton);
    r.Field("_switchToWandButton", &WandGamePanel::_switchToWandButton);
    r.Field("_weaponControlsBlock", &WandGamePanel::_weaponControlsBlock);
    r.Field("_toolControlsBlock", &WandGamePanel::_toolControlsBlock);
    r.Field("_gameplayInterfaceBlock", &WandGamePanel::_gameplayInterfaceBlock);
    r.Field("_spawnMenuButtonHighlighter", &WandGamePanel::_spawnMenuButtonHighlighter);
    r.Field("_removeAllWandMeButton", &WandGamePanel::_removeAllWandMeButton);
    r.Field("_spawnItemUnlockedBlock", &WandGamePanel::_spawnItemUnlockedBlock);
    r.Handler("ShowWeaponControlsBlock", &WandGamePanel::ShowWeaponControlsBlock);
    r.Handler("ShowToolControlsBlock", &WandGamePanel::ShowToolControlsBlock);
    r.Handler("HideAll", &WandGamePanel::HideAll);
    r.Handler("OnSpawnMenuButton", &WandGamePanel::OnSpawnMenuButton);
    r.Handler("ShowSpawnMenu", &WandGamePanel::ShowSpawnMenu);
    r.Handler("ShowGameplayInterface", &WandGamePanel::ShowGameplayInterface);
    r.Handler("OnPauseButton", &WandGamePanel::OnPauseButton);
    r.Handler("OnSwitchToWeaponButton", &WandGamePanel::OnSwitchToWeaponButton);
    r.Handler("OnSwitchToWandButton", &WandGamePanel::OnSwitchToWandButton);
}

void WandGamePanel::Start() {
    screens::AddClick(_pauseButton, this, &WandGamePanel::OnPauseButton, "_pauseButton");
    screens::AddClick(_switchToWeaponButton, this, &WandGamePanel::OnSwitchToWeaponButton,
                      "_switchToWeaponButton");
    screens::AddClick(_switchToWandButton, this, &WandGamePanel::OnSwitchToWandButton, "_switchToWandButton");
    screens::AddClick(_spawnMenuButton, this, &WandGamePanel::OnSpawnMenuButton, "_spawnMenuButton");
}

void WandGamePanel::OnPauseButton() {
    screens::ShowPausePanel();
}

// With no player in the level the click is dropped without a report, as is a click on the wand
// switch.
void WandGamePanel::OnSwitchToWeaponButton() {
    if (PlayerController* player = PlayerController::Instance.get()) player->ShowWeapon();
}

void WandGamePanel::OnSwitchToWandButton() {
    if (PlayerController* player = PlayerController::Instance.get()) player->ShowWand();
}

// Switches both blocks in one call, so that the weapon and tool controls are not left up together.
// An unset block is reported and the other one still switches.
void WandGamePanel::ShowWeaponControlsBlock() {
    ShowBlock(_weaponControlsBlock, true, "_weaponControlsBlock");
    ShowBlock(_toolControlsBlock, false, "_toolControlsBlock");
}

void WandGamePanel::ShowToolControlsBlock() {
    ShowBlock(_toolControlsBlock, true, "_toolControlsBlock");
    ShowBlock(_weaponControlsBlock, false, "_weaponControlsBlock");
}

// Covers the two control blocks; the gameplay block and the spawn menu get no call from here.
void WandGamePanel::HideAll() {
    ShowBlock(_weaponControlsBlock, false, "_weaponControlsBlock");
    ShowBlock(_toolControlsBlock, false, "_toolControlsBlock");
}

void WandGamePanel::OnSpawnMenuButton() {
    SimpleBlockUI* menu = _spawnMenu.get();
    if (!menu) {
        screens::ReportMissing(this, "_spawnMenu");
        return;
    }
    // The menu's own active flag decides between opening and closing, whatever the state of its
    // parents.
    if (!menu->gameObject()->activeSelf()) {
        ShowSpawnMenu();
        return;
    }
    // Closing goes through the manager so that the selection is applied. Without a manager the
    // lack is reported and the menu stays open.
    if (::SpawnMenuManagerUI* manager = SpawnMenuManager())
        manager->ApplyAndClose();
    else
        screens::ReportMissing(this, "SpawnMenuManagerUI on _spawnMenu");
}

void WandGamePanel::ShowSpawnMenu() {
    SimpleBlockUI* menu = _spawnMenu.get();
    if (!menu) {
        screens::ReportMissing(this, "_spawnMenu");
        return;
    }
    // Comes after the check for a missing menu: hiding the block first would leave the player
    // without controls and with no menu whose closing could bring them back.
    ShowGameplayInterface(false);
    // The menu keeps the callback and may run it after this panel is gone, so it holds a Ref and
    // tests it instead of capturing this.
    engine::Ref<WandGamePanel> self(this);
    menu->Show([self] {
        if (WandGamePanel* panel = self.get()) panel->ShowGameplayInterface(true);
    });
}

void WandGamePanel::ShowGameplayInterface(bool show) {
    ShowBlock(_gameplayInterfaceBlock, show, "_gameplayInterfaceBlock");
}

::SpawnMenuManagerUI* WandGamePanel::SpawnMenuManager() {
    // Looked up on the menu's own object at first use and then kept. A failed lookup stores
    // nothing useful, so the next call tries again.
    if (!_spawnMenuManager)
        if (SimpleBlockUI* menu = _spawnMenu.get())
            _spawnMenuManager = menu->GetComponent<::SpawnMenuManagerUI>();
    return _spawnMenuManager.get();
}

// The field name serves the report alone and must match the Ref passed with it, or the report
// points at the wrong member.
void WandGamePanel::ShowBlock(const engine::Ref<SimpleBlockUI>& block, bool show, const char* field) {
    SimpleBlockUI* b = block.get();
    if (!b) {
        screens::ReportMissing(this, field);
        return;
    }
    if (show)
        b->Show();
    else
        b->Hide();
}
