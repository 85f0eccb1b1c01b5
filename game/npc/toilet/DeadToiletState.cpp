/*
 * Disables the toilet's movement on entry and adds no per-frame work.
 */
#include "game/npc/toilet/DeadToiletState.h"

#include "game/npc/toilet/Toilet.h"

ENGINE_REGISTER(DeadToiletState, "DeadToiletState") {}

void DeadToiletState::OnStart(StateController* controller) {
    ToiletState::OnStart(controller);
    Main()->Movement()->Disable();
}
