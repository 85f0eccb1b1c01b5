#pragma once
// The toilet entry of the menu's mode switch: locked behind the toilet-mode ads counter; once open, a
// tap switches the frames and play buttons to the toilet side and sets the toilet mode in place.

#include "engine/core/GameObject.h"
#include "engine/ui/UIImage.h"
#include "game/screens/ModeUnlockButton.h"

class SetToiletModeButton : public ModeUnlockButton {
    ENGINE_CLASS(SetToiletModeButton, ModeUnlockButton)

  public:
    // Content.
    engine::Ref<engine::GameObject> counterObj;
    engine::Ref<engine::GameObject> toiletPlayBtn;
    engine::Ref<engine::GameObject> agentPlayBtn;
    engine::Ref<engine::UIImage> toiletFrame;
    engine::Ref<engine::UIImage> agentFrame;

  protected:
    int Counter() const override;
    void SaveCounter(int value) override;
    AdPlacement Placement() const override { return AdPlacement::UnlockToiletMode; }
    void Unlock() override;
    void ShowUnlocked() override;
};
