#pragma once
// The agents-against-toilets entry: locked behind the agent-mode ads counter, then starts the mode
// through the menu.

#include "game/screens/ModePlayUnlockButton.h"

class UnlockAgentsVsToiletsModeButton : public ModePlayUnlockButton {
    ENGINE_CLASS(UnlockAgentsVsToiletsModeButton, ModePlayUnlockButton)

  protected:
    int Counter() const override;
    void SaveCounter(int value) override;
    AdPlacement Placement() const override { return AdPlacement::UnlockAgentMode; }
    void Unlock() override;
};
