/*
 * Lets ChaseStep do each frame's work and turns its outcome into a switch or into staying.
 */
#include "game/npc/toilet/ChasingToiletState.h"

#include "game/core/state/StateController.h"
#include "game/npc/nextbot/ChaseStep.h"
#include "game/npc/toilet/AttackToiletState.h"
#include "game/npc/toilet/IdleToiletState.h"
#include "game/npc/toilet/Toilet.h"

ENGINE_REGISTER(ChasingToiletState, "ChasingToiletState") {}

void ChasingToiletState::Update() {
    if (!IsCurrent()) return;
    switch (ChaseStep(*Main(), _chasingTarget, /*switchedOffEndsChase=*/false)) {
        case ChaseOutcome::Lost:
            SwitchState<IdleToiletState>();
            break;
        case ChaseOutcome::InReach:
            SwitchState<AttackToiletState>();
            break;
        case ChaseOutcome::Running:
            break;
    }
}

void ChasingToiletState::OnEnd() {
    ToiletState::OnEnd();
    // Without this the agent could keep running along its last path while the toilet strikes or
    // idles.
    Main()->Movement()->Stop();
}
