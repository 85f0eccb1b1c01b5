#pragma once
// Fires when the spawn-agent button of the fourth sandbox tutorial is clicked.

#include "game/modes/missions/ButtonPressTrigger.h"

namespace MyMissions {

class Tutorial4_AgentButtonPressTrigger : public ButtonPressTrigger {
    ENGINE_CLASS(Tutorial4_AgentButtonPressTrigger, ButtonPressTrigger)

  protected:
    engine::Button* GetButton() override;
};

}  // namespace MyMissions
