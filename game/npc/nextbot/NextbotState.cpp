/*
 * Gives the AI states their nextbot, found on the same object and cached, and a test for whether
 * they are still current.
 */
#include "game/npc/nextbot/NextbotState.h"

#include "game/core/state/StateController.h"
#include "game/npc/nextbot/Nextbot.h"

ENGINE_REGISTER(NextbotState, "NextbotState") {}

Nextbot* NextbotState::Main() {
    if (!_main) _main = GetComponent<Nextbot>();
    return _main.get();
}

bool NextbotState::IsCurrent() const {
    return _controller && _controller->currentState() == this;
}
