#pragma once
// Shows the weapon controls of the sandbox's heads-up panel, and hides its tool controls, when played.

#include "game/modes/missions/MyAction.h"

namespace MyMissions {

class SandboxShowWeaponAction : public MyAction {
    ENGINE_CLASS(SandboxShowWeaponAction, MyAction)

  public:
    void Play() override;
};

}  // namespace MyMissions
