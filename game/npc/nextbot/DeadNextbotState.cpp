/*
 * Switches the navigation agent off on entering the dead state, so the body stops steering.
 */
#include "game/npc/nextbot/DeadNextbotState.h"

#include "game/npc/nextbot/Nextbot.h"

ENGINE_REGISTER(DeadNextbotState, "DeadNextbotState") {}

void DeadNextbotState::OnStart(StateController* controller) {
    NextbotState::OnStart(controller);
    Main()->Movement()->Disable();
}
