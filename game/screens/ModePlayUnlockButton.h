#pragma once
// A mode-unlock button whose open state swaps the ad icon and the counter for a play label.

#include "engine/core/GameObject.h"
#include "game/screens/ModeUnlockButton.h"

class ModePlayUnlockButton : public ModeUnlockButton {
    ENGINE_CLASS(ModePlayUnlockButton, ModeUnlockButton)

  public:
    // Content.
    engine::Ref<engine::Text> playTxt;
    engine::Ref<engine::GameObject> watchAdsIconObj;

  protected:
    void ShowUnlocked() override;
};
