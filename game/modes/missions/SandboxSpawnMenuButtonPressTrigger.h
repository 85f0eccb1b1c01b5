#pragma once
// Fires when the spawn-menu button of the sandbox's heads-up panel is clicked.

#include "game/modes/missions/ButtonPressTrigger.h"

namespace MyMissions {

class SandboxSpawnMenuButtonPressTrigger : public ButtonPressTrigger {
    ENGINE_CLASS(SandboxSpawnMenuButtonPressTrigger, ButtonPressTrigger)

  protected:
    engine::Button* GetButton() override;
};

}  // namespace MyMissions
