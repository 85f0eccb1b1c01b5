#pragma once
// One frame of a pooled enemy's chase (nextbots and toilets run it alike): the first chaseable target the
// attack finds is held for the whole chase (a nearer one does not replace it) and takes the enemy's chaser;
// the enemy heads for it and, within reach (the attack distance plus the target's radius), aims its
// attack at it. The caller switches state on the outcome.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/combat/CombatTarget.h"

enum class ChaseOutcome {
    Lost,     // no target, or the held one is gone (or switched off, where that ends the chase)
    Running,  // still on the way
    InReach,  // the attack target is set: strike now
};

// TNpc offers Attack() (a BasicAttack), Chaser() and Movement() (a NextbotMovement).
template <class TNpc>
ChaseOutcome ChaseStep(TNpc& npc, engine::Ref<CombatTarget>& held, bool switchedOffEndsChase) {
    auto* attack = npc.Attack();
    if (!held) {
        if (CombatTarget* found = attack->GetNearestChaseableTarget()) {
            held = found;
            found->AddChaser(npc.Chaser());
        }
    }
    CombatTarget* target = held.get();
    if (!target || (switchedOffEndsChase && target->IsDisabled())) return ChaseOutcome::Lost;
    const engine::Vector3 position = target->Position();
    auto* movement = npc.Movement();
    movement->SetTarget(position);
    if (!movement->IsTargetReached(position, attack->AttackDistance() + target->GetRadius()))
        return ChaseOutcome::Running;
    attack->SetAttackTarget(target);
    return ChaseOutcome::InReach;
}
