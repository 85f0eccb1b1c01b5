/*
 * Switches the current state's component off before destroying it, and leaves sub-states running.
 */
#include "game/core/state/StateController.h"

ENGINE_REGISTER(StateController, "StateController") {}

void StateController::ForceRemoveCurrentState() {
    if (StateBase* current = _state.get()) {
        current->engine::Behaviour::SetEnabled(false);
        engine::Destroy(current);
    }
    _state.reset();
}
