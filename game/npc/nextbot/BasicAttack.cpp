/*
 * Holds one target, searches for others through the registry and sends every strike through
 * AttackTarget, which deals the damage before raising the end event. Listeners must therefore be
 * added before a strike.
 */
#include "game/npc/nextbot/BasicAttack.h"

#include "game/core/combat/CombatTargetsHolder.h"
#include "game/core/combat/DamageHandler.h"

ENGINE_REGISTER(BasicAttack, "BasicAttack") {
    r.Field("_attackDamage", &BasicAttack::_attackDamage);
    r.Field("_attackDistance", &BasicAttack::_attackDistance);
    r.Handler("SetAttackTarget", &BasicAttack::SetAttackTarget);
    r.Handler("UnSetAttackTarget", &BasicAttack::UnSetAttackTarget);
    r.Handler("ResetAttackTarget", &BasicAttack::ResetAttackTarget);
    r.Handler("AttackNearestTarget", &BasicAttack::AttackNearestTarget);
    r.Handler("AttackCurrentTarget", &BasicAttack::AttackCurrentTarget);
    r.Handler("AttackTarget", &BasicAttack::AttackTarget);
}

engine::Transform* BasicAttack::Trns() {
    if (!_trns) _trns = transform();
    return _trns.get();
}

void BasicAttack::UnSetAttackTarget(CombatTarget* target) {
    // A late release of an old target leaves a newer one in place.
    if (_attackTarget.get() == target) _attackTarget.reset();
}

CombatTarget* BasicAttack::GetNearestChaseableTarget() {
    // Differs from the search in AttackNearestTarget only in the last flag, which here demands
    // room for another chaser.
    return CombatTargetsHolder::GetNearestTarget(Trns()->position(), true, _attackTarget.get(), true);
}

void BasicAttack::AttackNearestTarget() {
    AttackTarget(CombatTargetsHolder::GetNearestTarget(Trns()->position(), true, _attackTarget.get(), false));
}

void BasicAttack::AttackCurrentTarget() {
    AttackTarget(_attackTarget.get());
}

// A null or dead target, or one without a damage handler, takes no damage, yet the event is still
// raised: AttackNextbotState depends on it to return to idle.
void BasicAttack::AttackTarget(CombatTarget* target) {
    if (target && target->IsAlive())
        if (DamageHandler* damage = target->GetDamageHandler()) damage->TakeDamage(_attackDamage);
    AttackEndEvent.Invoke();
}
