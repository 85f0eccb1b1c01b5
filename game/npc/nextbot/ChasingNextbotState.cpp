/*
 * Passes the nextbot and its held target to ChaseStep on each Update and turns the outcome into a
 * state switch: a lost target leads to idle, one in reach to attack, and a running chase changes
 * nothing.
 */
#include "game/npc/nextbot/ChasingNextbotState.h"

#include "game/core/state/StateController.h"
#include "game/npc/nextbot/AttackNextbotState.h"
#include "game/npc/nextbot/ChaseStep.h"
#include "game/npc/nextbot/IdleNextbotState.h"
#include "game/npc/nextbot/Nextbot.h"

ENGINE_REGISTER(ChasingNextbotState, "ChasingNextbotState") {}

void ChasingNextbotState::Update() {
    if (!IsCurrent()) return;
    switch (ChaseStep(*Main(), _chasingTarget, /*switchedOffEndsChase=*/true)) {
        case ChaseOutcome::Lost:
            SwitchState<IdleNextbotState>();
            break;
        case ChaseOutcome::InReach:
            SwitchState<AttackNextbotState>();
            break;
        case ChaseOutcome::Running:
            break;
    }
}

void ChasingNextbotState::OnEnd() {
    NextbotState::OnEnd();
    // Leaving the chase brakes the agent, which would otherwise run on along its path while the
    // nextbot strikes or idles.
    Main()->Movement()->Stop();
}
