#pragma once
// A state of a component state machine: a component that exists exactly while its state is current, so
// it gets frame updates, physics and trigger callbacks only then, and its fields are fresh on every entry.
// States that move the machine on include StateController.h, which defines SwitchState.

#include "engine/core/Behaviour.h"

class StateController;

class StateBase : public engine::Behaviour {
    ENGINE_CLASS(StateBase, engine::Behaviour)

  public:
    // Entry: the base stores the controller; overrides call the base first, then do their entry work.
    virtual void OnStart(StateController* controller);
    // Exit: the base switches this component off and destroys it (at the end of the frame); overrides do
    // their exit work first.
    virtual void OnEnd();

  protected:
    template <class T>
    void SwitchState();

    engine::Ref<StateController> _controller;
};
