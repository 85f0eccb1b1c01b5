#pragma once
// A melee hit by touch, as nextbots and toilets deal it: the attack holds at most one target between the
// decision to strike and the end of the strike, and every strike, hit or miss, ends with AttackEndEvent.
// Targets are searched on the player's side through the combat-target registry.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/combat/CombatTarget.h"

class BasicAttack : public engine::Behaviour {
    ENGINE_CLASS(BasicAttack, engine::Behaviour)

  public:
    // Content.
    float _attackDamage = 0;
    float _attackDistance = 0;  // from this position to the target's, before the target's radius

    // Raised after every attack, hit or not.
    engine::Event<> AttackEndEvent;

    float AttackDistance() const { return _attackDistance; }
    CombatTarget* CurrentAttackTarget() const { return _attackTarget.get(); }

    void SetAttackTarget(CombatTarget* target) { _attackTarget = target; }
    // Clears the target only when it is the given one.
    void UnSetAttackTarget(CombatTarget* target);
    void ResetAttackTarget() { _attackTarget.reset(); }

    // The nearest player-side target that may take one more chaser, skipping the current attack target;
    // null when there is none.
    CombatTarget* GetNearestChaseableTarget();
    // Strikes the nearest player-side target (chaser limits aside), skipping the current attack target.
    void AttackNearestTarget();
    void AttackCurrentTarget();
    // Deals _attackDamage through the target's damage handler when the target exists; then, hit or not,
    // raises AttackEndEvent.
    void AttackTarget(CombatTarget* target);

  private:
    engine::Transform* Trns();

    engine::Ref<engine::Transform> _trns;
    engine::Ref<CombatTarget> _attackTarget;
};
