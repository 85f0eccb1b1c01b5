/*
 * Shared attack logic for an NPC: finding a target, range tests, dealing damage and the cooldown
 * between attacks. AttackNearestTarget and ForceStop both finish through OnAttackEnd, which starts
 * the cooldown that Update counts down. AttackNearestTarget does not itself consult the cooldown,
 * the ranges or CanAttackTarget, so those tests belong to its caller.
 */
#include "game/npc/attack/Attack.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/math/Vector3.h"
#include "game/core/combat/CombatTarget.h"
#include "game/core/combat/CombatTargetsHolder.h"
#include "game/core/combat/DamageHandler.h"

namespace MyNpc {

void Attack::Init(float damage, float speed, float distance) {
    _attackDamage = damage;
    _attackSpeed = speed;
    _attackDistance = distance;
}

engine::Transform* Attack::Trns() {
    // Fetched on first use and kept, so that it works whichever method is called first.
    if (!_trns) _trns = transform();
    return _trns.get();
}

CombatTarget* Attack::GetNearestTarget() {
    return CombatTargetsHolder::GetNearestTarget(Trns()->position(), !_isAlly, nullptr, false);
}

bool Attack::IsTargetInAttackRange(engine::Transform* target) {
    // A target exactly at _attackDistance is in range. The target must not be null.
    return engine::Vector3::Distance(Trns()->position(), target->position()) <= _attackDistance;
}

bool Attack::IsTargetInVisionRange(engine::Transform* target) {
    // A radius of zero or less means unlimited sight.
    if (_visionRadius <= 0) return true;
    return engine::Vector3::Distance(Trns()->position(), target->position()) <= _visionRadius;
}

bool Attack::CanAttackTarget(CombatTarget* target) {
    return !target->IsDead() && !target->IsInvulnerable();
}

CombatTarget* Attack::AttackNearestTarget() {
    CombatTarget* target = GetNearestTarget();
    if (target) {
        if (DamageHandler* handler = target->GetDamageHandler()) handler->TakeDamage(_attackDamage);
    }
    // Runs even when there was no target or no damage handler, so an attack that hits nothing
    // still costs a cooldown.
    OnAttackEnd();
    return target;
}

void Attack::ForceStop() {
    // A stopped attack ends like a finished one, with a full cooldown and the end event.
    OnAttackEnd();
}

void Attack::OnAttackEnd() {
    // Set before the event, so that listeners already find the attack cooling down.
    SetCooldown();
    CallAttackEndEvent();
}

void Attack::SetCooldown() {
    _isCooldown = true;
    if (_attackSpeed > 0) {
        // The speed is in attacks per second: 2 gives a cooldown of 0.5 seconds, 0.5 gives 2
        // seconds.
        _cooldownTimer = 1.0f / _attackSpeed;
    } else {
        // No rate means no further attacks: the cooldown never runs out, rather than dividing by zero.
        engine::Debug::LogError("{}: MyNpc.Attack._attackSpeed is {}; it must be greater than 0", DebugPath(),
                                _attackSpeed);
        _cooldownTimer = std::numeric_limits<float>::infinity();
    }
}

void Attack::Update() {
    if (!IsCooldown()) return;
    // An infinite timer stays infinite however much is subtracted, which keeps an attack without a
    // valid speed on cooldown.
    _cooldownTimer -= engine::Time::deltaTime();
    if (_cooldownTimer <= 0) _isCooldown = false;
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::Attack, "MyNpc.Attack") {
    using C = MyNpc::Attack;
    r.Field("_isAlly", &C::_isAlly);
    r.Field("_attackDamage", &C::_attackDamage);
    r.Field("_attackDistance", &C::_attackDistance);
    r.Field("_attackSpeed", &C::_attackSpeed);
    r.Field("_visionRadius", &C::_visionRadius);
}
