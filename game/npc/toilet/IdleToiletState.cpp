/*
 * Polls the attack every frame; the target found is not handed over, so the chase has to find its
 * own.
 */
#include "game/npc/toilet/IdleToiletState.h"

#include "game/core/state/StateController.h"
#include "game/npc/toilet/ChasingToiletState.h"
#include "game/npc/toilet/Toilet.h"

ENGINE_REGISTER(IdleToiletState, "IdleToiletState") {}

void IdleToiletState::Update() {
    if (!IsCurrent()) return;
    if (Main()->Attack()->GetNearestChaseableTarget()) SwitchState<ChasingToiletState>();
}
