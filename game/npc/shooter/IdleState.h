#pragma once
// The shooter looks for the nearest chaseable target of the other side every frame and follows the
// first one found.

#include "game/core/state/State.h"

namespace Scripts::NPC::Shooter {

class ShooterContext;

class IdleState : public State<ShooterContext> {
  public:
    using State::State;
    void OnTick() override;
};

}  // namespace Scripts::NPC::Shooter
