#pragma once
// The siege's death panel, shown after a declined revive: the wave reached and the points within the
// current level, with buttons to play again or go back to the menu.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class SiegeDeathPanel : public engine::Behaviour {
    ENGINE_CLASS(SiegeDeathPanel, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Text> _waveReachedText;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::Button> _restartButton;
    engine::Ref<engine::Button> _menuButton;

    void UpdateUi();

  protected:
    void OnEnable() override;
    void Start() override;
};
