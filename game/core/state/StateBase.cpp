#include "game/core/state/StateBase.h"

#include "engine/core/Instantiate.h"
#include "game/core/state/StateController.h"

ENGINE_REGISTER(StateBase, "StateBase") {}

void StateBase::OnStart(StateController* controller) {
    _controller = controller;
}

void StateBase::OnEnd() {
    engine::Destroy(this);
}
