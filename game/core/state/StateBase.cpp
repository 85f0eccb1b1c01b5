#include "game/core/state/StateBase.h"

#include "engine/core/Instantiate.h"
#include "game/core/state/StateController.h"

ENGINE_REGISTER(StateBase, "StateBase") {}

void StateBase::OnStart(StateController* controller) {
    _controller = controller;
}

void StateBase::OnEnd() {
    // Switched off at once: a state that has ended gets no more updates or callbacks in the frame that
    // remains before its component is destroyed.
    engine::Behaviour::SetEnabled(false);
    engine::Destroy(this);
}
