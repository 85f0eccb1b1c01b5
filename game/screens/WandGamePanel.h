#pragma once
// The heads-up panel of the levels played with both the gun and the wand (the sandbox and the siege):
// the two control blocks and the switches between them, the spawn menu and its button, the remove-all
// button and the unlocked-item notice. `SandboxGamePanel` and `SiegeGamePanel` are the two kinds; the
// panel manager tells them apart by class.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/ui/PanelUI.h"
#include "game/core/ui/SimpleBlockUI.h"
#include "game/core/ui/TextBlock.h"

class RemoveAllWandMeButton;
class SpawnItemUnlockedNotification;
class SpawnMenuButtonHighlighter;
class SpawnMenuManagerUI;

class WandGamePanel : public PanelUI {
    ENGINE_CLASS(WandGamePanel, PanelUI)

  public:
    // Content.
    engine::Ref<engine::Button> _pauseButton;
    engine::Ref<TextBlock> adTimerBlock;
    engine::Ref<engine::Button> _spawnMenuButton;
    // The spawn menu itself, so that its own hide runs the close callback set by ShowSpawnMenu.
    engine::Ref<SimpleBlockUI> _spawnMenu;
    engine::Ref<engine::Button> _switchToWeaponButton;
    engine::Ref<engine::Button> _switchToWandButton;
    engine::Ref<SimpleBlockUI> _weaponControlsBlock;
    engine::Ref<SimpleBlockUI> _toolControlsBlock;
    engine::Ref<SimpleBlockUI> _gameplayInterfaceBlock;
    engine::Ref<::SpawnMenuButtonHighlighter> _spawnMenuButtonHighlighter;
    engine::Ref<::RemoveAllWandMeButton> _removeAllWandMeButton;
    engine::Ref<::SpawnItemUnlockedNotification> _spawnItemUnlockedBlock;

    TextBlock* AdTimerBlock() const { return adTimerBlock.get(); }
    ::SpawnMenuButtonHighlighter* SpawnMenuButtonHighlighter() const {
        return _spawnMenuButtonHighlighter.get();
    }
    ::RemoveAllWandMeButton* RemoveAllWandMeButton() const { return _removeAllWandMeButton.get(); }
    ::SpawnItemUnlockedNotification* SpawnItemUnlockedBlock() const { return _spawnItemUnlockedBlock.get(); }

    void ShowWeaponControlsBlock();
    void ShowToolControlsBlock();
    void HideAll();
    // Applies the selection and closes the menu while it is open, else opens it.
    void OnSpawnMenuButton();
    // Hides the gameplay block and opens the menu; every later hide of the menu brings the block back.
    void ShowSpawnMenu();
    void ShowGameplayInterface(bool show);

    void OnPauseButton();
    void OnSwitchToWeaponButton();
    void OnSwitchToWandButton();

  protected:
    void Start() override;

  private:
    ::SpawnMenuManagerUI* SpawnMenuManager();
    void ShowBlock(const engine::Ref<SimpleBlockUI>& block, bool show, const char* field);

    engine::Ref<::SpawnMenuManagerUI> _spawnMenuManager;
};
