#pragma once
// What the versus mode asks of the versus in-game panel: the control layout for the player's avatar.
// The panel itself belongs to the screens; the mode set-up below them reaches it through this interface.

class IGameModePanel {
  public:
    virtual ~IGameModePanel() = default;
    virtual void HandleHumanGameMode() = 0;
    virtual void HandleNextbotGameMode() = 0;
    virtual void HandleToiletGameMode() = 0;
};
