/*
 * Hands the shooting to the weapon and passes the weapon's end event on as the attack's own.
 * AttackNearestTarget picks a target, starts the burst and returns that target to the caller. When
 * the burst has run out, the weapon raises AttackEndEvent, which reaches the attack's listeners
 * through OnAttackEnd.
 */
#include "game/npc/attack/ShooterAttack.h"

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/combat/CombatTarget.h"

namespace MyNpc {

bool ShooterAttack::IsCooldown() const {
    return !_weapon->IsReady();
}

CombatTarget* ShooterAttack::AttackNearestTarget() {
    // Subscribing once, on the first attack, keeps later attacks from adding the handler again and
    // ending one attack several times.
    if (!_isInit) {
        _isInit = true;
        _weapon->AttackEndEvent.Add(this, &ShooterAttack::OnAttackEnd);
    }
    CombatTarget* target = GetNearestTarget();
    if (!target) {
        // Nothing to shoot at: the attack ends at once, so a waiting attack state does not wait forever.
        OnAttackEnd();
        return nullptr;
    }
    _weapon->Attack(target->AimTarget());
    return target;
}

bool ShooterAttack::CanAttackTarget(CombatTarget* target) {
    engine::Transform* aim = target->AimTarget();
    if (!IsTargetInAttackRange(aim) || target->IsDead() || target->IsInvulnerable()) return false;
    const engine::Vector3 origin = _eyesTransform->position();
    const engine::Vector3 direction = (aim->position() - origin).normalized();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, direction, hit, _attackDistance, _visionObstaclesMask,
                                  engine::QueryTriggerInteraction::Collide))
        return false;
    // The ray reports the first collider in the mask, triggers included, so a wall in between
    // gives a different transform. The aim point therefore needs a collider of its own on a masked
    // layer to be seen.
    return hit.collider && hit.collider->transform() == aim;
}

void ShooterAttack::ForceStop() {
    _weapon->ForceStop();
}

void ShooterAttack::OnAttackEnd() {
    CallAttackEndEvent();
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::ShooterAttack, "MyNpc.ShooterAttack") {
    using C = MyNpc::ShooterAttack;
    r.Field("_weapon", &C::_weapon);
    r.Field("_eyesTransform", &C::_eyesTransform);
    r.Field("_visionObstaclesMask", &C::_visionObstaclesMask);
}
