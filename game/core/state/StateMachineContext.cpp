#include "game/core/state/StateMachineContext.h"

#include "engine/log/Debug.h"

ENGINE_REGISTER(StateMachineContext, "StateMachineContext") {
    r.Field("debugStateChanges", &StateMachineContext::debugStateChanges);
}

void StateMachineContext::SetState(std::shared_ptr<State<>> state) {
    // The request text is built only when it will be written.
    if (debugStateChanges) {
        if (state)
            LogMessage(fmt::format("State change request: {} | {}", state->ClassName(), state->ToString()));
        else
            LogMessage("NULL STATE");
    }
    if (state == _currentState) return;

    _previousState = _currentState;
    if (_previousState) {
        _previousState->OnFinish();
        DoOnStateFinished(_previousState.get());
    }
    _currentState = state;
    if (!state) {
        OnStateNull();
        return;
    }
    state->OnStart();
    DoOnStateChanged(state.get());
    OnStateChanged.Invoke(state);
}

void StateMachineContext::LogMessage(std::string_view message) const {
    if (debugStateChanges) engine::Debug::Log("{} ({})", message, DebugPath());
}

void StateMachineContext::Update() {
    // Held for the tick: a state that switches from inside OnTick is released only afterwards.
    if (std::shared_ptr<State<>> state = _currentState) state->OnTick();
}

void StateMachineContext::OnStateNull() {
    engine::Debug::LogError("Tried Setting State to NULL!");
}
