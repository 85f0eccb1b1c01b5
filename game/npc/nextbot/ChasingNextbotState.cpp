#include "game/npc/nextbot/ChasingNextbotState.h"

#include "game/core/state/StateController.h"
#include "game/npc/nextbot/AttackNextbotState.h"
#include "game/npc/nextbot/IdleNextbotState.h"
#include "game/npc/nextbot/Nextbot.h"

ENGINE_REGISTER(ChasingNextbotState, "ChasingNextbotState") {}

void ChasingNextbotState::Update() {
    if (!IsCurrent()) return;
    Nextbot* main = Main();
    NextbotAttack* attack = main->Attack();
    if (!_chasingTarget) {
        if (CombatTarget* found = attack->GetNearestChaseableTarget()) {
            _chasingTarget = found;
            found->AddChaser(main->Chaser());
        }
    }
    CombatTarget* target = _chasingTarget.get();
    if (!target || target->IsDisabled()) {
        SwitchState<IdleNextbotState>();
        return;
    }
    const engine::Vector3 position = target->Position();
    NextbotMovement* movement = main->Movement();
    movement->SetTarget(position);
    if (movement->IsTargetReached(position, attack->AttackDistance() + target->GetRadius())) {
        attack->SetAttackTarget(target);
        SwitchState<AttackNextbotState>();
    }
}

void ChasingNextbotState::OnEnd() {
    NextbotState::OnEnd();
    Main()->Movement()->Stop();
}
