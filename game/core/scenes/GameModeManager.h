#pragma once
// Carries the player's choice from the menu into the level: the versus mode and the level name. It lives
// in the services scene, so the choice outlives the menu; choosing a mode adapts the versus panel at once.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/scenes/GameMode.h"

class GameModeManager : public engine::Behaviour {
    ENGINE_CLASS(GameModeManager, engine::Behaviour)

  public:
    static engine::Ref<GameModeManager> Instance;

    // Content.
    ::GameMode gameMode = ::GameMode::HUMAN;
    std::string chosenLevelName;

    ::GameMode GetGameMode() const { return gameMode; }
    const std::string& ChosenLevelName() const { return chosenLevelName; }

    // Stores the mode only.
    void SetGameMode(::GameMode mode) { gameMode = mode; }
    void SetHumanGameMode();
    void SetNextbotGameMode();
    void SetAgentsGameMode();
    void SetToiletsGameMode();
    // Gives the versus panel the layout of the chosen mode.
    void HandleGameMode();
    // Stores the level and starts it.
    void SetLevelName(const std::string& levelName);
    void Play();

  protected:
    void Awake() override;
};
