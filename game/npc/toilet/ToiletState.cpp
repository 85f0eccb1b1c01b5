/*
 * Gives states their toilet, looked up on first use and then cached, and a test of being current.
 */
#include "game/npc/toilet/ToiletState.h"

#include "game/core/state/StateController.h"
#include "game/npc/toilet/Toilet.h"

ENGINE_REGISTER(ToiletState, "ToiletState") {}

Toilet* ToiletState::Main() {
    if (!_main) _main = GetComponent<Toilet>();
    return _main.get();
}

bool ToiletState::IsCurrent() const {
    return _controller && _controller->currentState() == this;
}
