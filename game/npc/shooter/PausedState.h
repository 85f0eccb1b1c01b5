#pragma once
// The behaviour is switched off: no movement, no navigation, no fire.

#include "game/core/state/State.h"

namespace Scripts::NPC::Shooter {

class ShooterContext;

class PausedState : public State<ShooterContext> {
  public:
    using State::State;
    void OnStart() override;
    void OnFinish() override;
};

}  // namespace Scripts::NPC::Shooter
