#pragma once
// The heads-up panel of the versus modes. Its control set follows the chosen mode: the shooter controls
// for the human and agent modes, the nextbot sound button for the nextbot mode, neither for the toilet
// mode. The layout is applied in the menu and kept into the level, since the panel outlives level loads.

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/core/ui/IGameModePanel.h"
#include "game/core/ui/PanelUI.h"
#include "game/core/ui/SimpleBlockUI.h"
#include "game/core/ui/TextBlock.h"

class GamePanel : public PanelUI, public IGameModePanel {
    ENGINE_CLASS(GamePanel, PanelUI)

  public:
    // Content.
    engine::Ref<engine::Button> _pauseButton;
    engine::Ref<SimpleBlockUI> _weaponInfo;
    engine::Ref<engine::GameObject> crosshair;
    engine::Ref<engine::GameObject> weaponInfo;
    engine::Ref<engine::GameObject> reloadBtn;
    engine::Ref<engine::GameObject> jumpBtn;
    engine::Ref<engine::GameObject> rpgAdBtn;
    engine::Ref<engine::GameObject> grendaeLauncherBtn;
    engine::Ref<TextBlock> adTimerBlock;
    engine::Ref<engine::Button> _nextbotSoundButton;
    bool _isNextbotSoundPlaying = false;
    engine::Ref<engine::Sprite> _soundOnIcon;
    engine::Ref<engine::Sprite> _soundOffIcon;

    // Raised on every toggle of the sound button, before its icon flips. The panel outlives every level,
    // so a subscriber from a level leaves this event when it is destroyed.
    engine::Event<> OnNextbotSoundToggle;

    TextBlock* AdTimerBlock() const { return adTimerBlock.get(); }
    bool IsNextbotSoundPlaying() const { return _isNextbotSoundPlaying; }

    void HandleHumanGameMode() override;
    // The sound starts switched on: the toggle runs once from the off state.
    void HandleNextbotGameMode() override;
    void HandleToiletGameMode() override;
    void ToggleNextbotSound();
    void ShowWeaponInfo(bool show);
    void OnPauseButton();

  protected:
    void Start() override;

  private:
    void SetShooterControlsActive(bool active);
    void SetSoundButtonActive(bool active);
};
