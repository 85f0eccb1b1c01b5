#pragma once
// Hides both control blocks (weapon and tool) of the sandbox's heads-up panel when played.

#include "game/modes/missions/MyAction.h"

namespace MyMissions {

class SandboxHideAllAction : public MyAction {
    ENGINE_CLASS(SandboxHideAllAction, MyAction)

  public:
    void Play() override;
};

}  // namespace MyMissions
