#pragma once
// The base of the toilet's AI states: each reaches its toilet as Main.

#include "engine/core/Ref.h"
#include "game/core/state/StateBase.h"

class Toilet;

class ToiletState : public StateBase {
    ENGINE_CLASS(ToiletState, StateBase)

  public:
    Toilet* Main();

  protected:
    // Whether this is still the machine's state: a state removed from outside lives on until the end of
    // the frame and must not act meanwhile.
    bool IsCurrent() const;

  private:
    engine::Ref<Toilet> _main;
};
