#pragma once
// Final: the shooter stands and leaves the wand's spawn registry; later toggles are ignored.

#include "game/core/state/State.h"

namespace Scripts::NPC::Shooter {

class ShooterContext;

class DeadState : public State<ShooterContext> {
  public:
    using State::State;
    void OnStart() override;
};

}  // namespace Scripts::NPC::Shooter
