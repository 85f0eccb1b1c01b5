#pragma once
// The agents' world entry of the menu: locked behind the agent-mode ads counter; once open, a tap
// starts the agents-against-toilets mode through the menu.

#include "engine/core/GameObject.h"
#include "game/screens/ModeUnlockButton.h"

class BlorpixWorldButton : public ModeUnlockButton {
    ENGINE_CLASS(BlorpixWorldButton, ModeUnlockButton)

  public:
    // Content.
    engine::Ref<engine::GameObject> counterObj;

  protected:
    int Counter() const override;
    void SaveCounter(int value) override;
    AdPlacement Placement() const override { return AdPlacement::UnlockAgentMode; }
    void Unlock() override;
    void ShowUnlocked() override;
};
