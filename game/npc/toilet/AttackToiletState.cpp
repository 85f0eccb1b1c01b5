/*
 * Starts an attack on entry and leaves for idle when the attack reports its end.
 */
#include "game/npc/toilet/AttackToiletState.h"

#include "game/core/state/StateController.h"
#include "game/npc/toilet/IdleToiletState.h"
#include "game/npc/toilet/Toilet.h"

ENGINE_REGISTER(AttackToiletState, "AttackToiletState") {}

void AttackToiletState::OnStart(StateController* controller) {
    ToiletState::OnStart(controller);
    ToiletAttack* attack = Main()->Attack();
    // Subscribed before the strike, as the end can be raised inside AttackCurrentTarget and would
    // otherwise be missed.
    attack->AttackEndEvent.Add(this, &AttackToiletState::OnAttackEnd);
    attack->AttackCurrentTarget();
}

void AttackToiletState::OnAttackEnd() {
    ToiletAttack* attack = Main()->Attack();
    // Removed ahead of the check, so the listener goes even if another state has taken over.
    attack->AttackEndEvent.Remove(this, &AttackToiletState::OnAttackEnd);
    if (!IsCurrent()) return;
    attack->ResetAttackTarget();
    SwitchState<IdleToiletState>();
}
