#pragma once
// Fires when the spawn menu's close button is clicked.

#include "game/modes/missions/ButtonPressTrigger.h"

namespace MyMissions {

class Tutorial4_CloseSpawnMenuButtonPressTrigger : public ButtonPressTrigger {
    ENGINE_CLASS(Tutorial4_CloseSpawnMenuButtonPressTrigger, ButtonPressTrigger)

  protected:
    engine::Button* GetButton() override;
};

}  // namespace MyMissions
