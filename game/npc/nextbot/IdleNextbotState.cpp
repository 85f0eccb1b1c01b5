/*
 * Polls the attack on each Update and switches to chasing once a chaseable target exists; the
 * target is merely tested for here, not handed over.
 */
#include "game/npc/nextbot/IdleNextbotState.h"

#include "game/core/state/StateController.h"
#include "game/npc/nextbot/ChasingNextbotState.h"
#include "game/npc/nextbot/Nextbot.h"

ENGINE_REGISTER(IdleNextbotState, "IdleNextbotState") {}

void IdleNextbotState::Update() {
    if (!IsCurrent()) return;
    if (Main()->Attack()->GetNearestChaseableTarget()) SwitchState<ChasingNextbotState>();
}
