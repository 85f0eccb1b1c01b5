#pragma once
// The base of the nextbot's AI states: each reaches its nextbot (and through it the attack, movement and
// chaser) as Main.

#include "engine/core/Ref.h"
#include "game/core/state/StateBase.h"

class Nextbot;

class NextbotState : public StateBase {
    ENGINE_CLASS(NextbotState, StateBase)

  public:
    Nextbot* Main();

  protected:
    // Whether this is still the machine's state: a state removed from outside lives on until the end of
    // the frame and must not act meanwhile.
    bool IsCurrent() const;

  private:
    engine::Ref<Nextbot> _main;
};
