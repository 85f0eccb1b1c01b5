#pragma once
// The owner of a plain-object state machine: holds the current state, ticks it every frame and swaps it
// through SetState. Subclasses that override Update call StateMachineContext::Update to keep the ticks.

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/core/state/State.h"

class StateMachineContext : public engine::Behaviour {
    ENGINE_CLASS(StateMachineContext, engine::Behaviour)

  public:
    // Raised with the new state after it has started (never for none).
    engine::Event<const std::shared_ptr<State<>>&> OnStateChanged;

    // Content: log every state-change request.
    bool debugStateChanges = false;

    // Finishes the current state and starts `state`; null leaves the machine idle (and is an error).
    void SetState(std::shared_ptr<State<>> state);
    // Logs at information level when debugStateChanges is set.
    void LogMessage(std::string_view message) const;

    State<>* currentState() const { return _currentState.get(); }
    State<>* previousState() const { return _previousState.get(); }

  protected:
    StateMachineContext() = default;

    void Update() override;

    virtual void OnStateNull();
    virtual void DoOnStateChanged(State<>* /*changedToState*/) {}
    virtual void DoOnStateFinished(State<>* /*finishedState*/) {}

  private:
    std::shared_ptr<State<>> _previousState;
    std::shared_ptr<State<>> _currentState;
};
