#include "game/npc/toilet/ChasingToiletState.h"

#include "game/core/state/StateController.h"
#include "game/npc/toilet/AttackToiletState.h"
#include "game/npc/toilet/IdleToiletState.h"
#include "game/npc/toilet/Toilet.h"

ENGINE_REGISTER(ChasingToiletState, "ChasingToiletState") {}

void ChasingToiletState::Update() {
    if (!IsCurrent()) return;
    Toilet* main = Main();
    ToiletAttack* attack = main->Attack();
    if (!_chasingTarget) {
        if (CombatTarget* found = attack->GetNearestChaseableTarget()) {
            _chasingTarget = found;
            found->AddChaser(main->Chaser());
        }
    }
    CombatTarget* target = _chasingTarget.get();
    if (!target) {
        SwitchState<IdleToiletState>();
        return;
    }
    const engine::Vector3 position = target->Position();
    ToiletMovement* movement = main->Movement();
    movement->SetTarget(position);
    if (movement->IsTargetReached(position, attack->AttackDistance() + target->GetRadius())) {
        attack->SetAttackTarget(target);
        SwitchState<AttackToiletState>();
    }
}

void ChasingToiletState::OnEnd() {
    ToiletState::OnEnd();
    Main()->Movement()->Stop();
}
