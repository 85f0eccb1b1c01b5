#pragma once
// The toilets-against-agents entry: locked behind the toilet-mode ads counter, then starts the mode
// through the menu.

#include "game/screens/ModePlayUnlockButton.h"

class UnlockToiletsVsAgentsModeButton : public ModePlayUnlockButton {
    ENGINE_CLASS(UnlockToiletsVsAgentsModeButton, ModePlayUnlockButton)

  protected:
    int Counter() const override;
    void SaveCounter(int value) override;
    AdPlacement Placement() const override { return AdPlacement::UnlockToiletMode; }
    void Unlock() override;
};
