#pragma once
// The game-over panel of the survival modes: it announces the game over, pauses, and shows this game's
// score beside the best score as it stood before this game; a strictly higher score is a new record and
// is saved.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventInfo.h"
#include "game/core/ui/PanelUI.h"

class DeathPanel : public PanelUI {
    ENGINE_CLASS(DeathPanel, PanelUI)

  public:
    // Content.
    engine::Ref<engine::Text> _recordScoreText;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::GameObject> _newRecordBlock;
    engine::Ref<engine::Button> _restartButton;
    engine::Ref<engine::Button> _menuButton;
    engine::Ref<EventInfo> _gameOverEvent;

    void Show() override;
    void Hide() override;

    void OnRestartButton();
    void OnMenuButton();

  protected:
    void Start() override;
};
