#pragma once
// The base of the triggers that fire when a heads-up button is clicked. The buttons belong to panels that
// can outlive the level, so the click listener is removed when the trigger is destroyed.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/modes/missions/MyTrigger.h"

namespace MyMissions {

class ButtonPressTrigger : public MyTrigger {
    ENGINE_CLASS(ButtonPressTrigger, MyTrigger)

  protected:
    // The button to watch.
    virtual engine::Button* GetButton() = 0;

    void Init() override;
    void OnDestroy() override;

  private:
    void OnClick() { Activate(); }

    engine::Ref<engine::Button> _listenedButton;
};

}  // namespace MyMissions
