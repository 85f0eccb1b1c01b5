/*
 * Strikes on entry and leaves for idle from the attack's end event.
 */
#include "game/npc/nextbot/AttackNextbotState.h"

#include "game/core/state/StateController.h"
#include "game/npc/nextbot/IdleNextbotState.h"
#include "game/npc/nextbot/Nextbot.h"

ENGINE_REGISTER(AttackNextbotState, "AttackNextbotState") {}

void AttackNextbotState::OnStart(StateController* controller) {
    NextbotState::OnStart(controller);
    NextbotAttack* attack = Main()->Attack();
    // Subscribed before the strike, because the event is raised during it; added later, the
    // handler would miss it and the state would not end.
    attack->AttackEndEvent.Add(this, &AttackNextbotState::OnAttackEnd);
    attack->AttackTarget(attack->CurrentAttackTarget());
}

void AttackNextbotState::OnAttackEnd() {
    NextbotAttack* attack = Main()->Attack();
    attack->AttackEndEvent.Remove(this, &AttackNextbotState::OnAttackEnd);
    // If another state has already taken over, its target and course are left alone.
    if (!IsCurrent()) return;
    attack->ResetAttackTarget();
    SwitchState<IdleNextbotState>();
}
