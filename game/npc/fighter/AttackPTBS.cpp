/*
 * Starts one attack on entry, then turns the turret towards the target which that attack returned.
 * The end comes from the attack's event or from Update when the target is lost; both go through
 * OnAttackEnd, which unsubscribes and switches to SeekPTBS.
 */
#include "game/npc/fighter/AttackPTBS.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/combat/CombatTarget.h"
#include "game/npc/fighter/SeekPTBS.h"
namespace MyNpc {

void AttackPTBS::OnStart(StateController* controller) {
    PassiveTurretBehaviourStateBase::OnStart(controller);
    MyNpc::PassiveTurretBehaviour* behaviour = Behaviour();
    behaviour->View()->Attack();
    behaviour->Attack()->AttackEndEvent.Add(this, &AttackPTBS::OnAttackEnd);
    _target = behaviour->Attack()->AttackNearestTarget();
}

void AttackPTBS::OnEnd() {
    PassiveTurretBehaviourStateBase::OnEnd();
    Behaviour()->Attack()->Disable();
}

void AttackPTBS::OnAttackEnd() {
    Behaviour()->Attack()->AttackEndEvent.Remove(this, &AttackPTBS::OnAttackEnd);
    if (IsCurrent()) SwitchState<SeekPTBS>();
}

void AttackPTBS::Update() {
    if (!IsCurrent()) return;
    CombatTarget* target = _target.get();
    // A target destroyed mid-attack is as good as dead: nothing is left to follow.
    if (!target || target->IsDead() || target->IsInvulnerable()) {
        OnAttackEnd();
        return;
    }
    engine::Transform* self = transform();
    engine::Vector3 direction = target->Position() - self->position();
    // Without the height difference the heading is level, so the turret does not tilt towards a
    // target above or below it.
    direction.y = 0;
    direction = direction.normalized();
    // Straight above or below there is no heading to turn to.
    if (direction.sqrMagnitude() == 0.0f) return;
    // The turn is capped by frame time: a frame of 0.02 s covers at most 3.6 degrees, so a target
    // a quarter turn away takes about half a second to face.
    const engine::Quaternion goal = engine::Quaternion::LookRotation(direction);
    if (engine::Quaternion::Angle(self->rotation(), goal) == 0.0f)
        self->SetRotation(goal);
    else
        self->SetRotation(
            engine::Quaternion::RotateTowards(self->rotation(), goal, TurnSpeed * engine::Time::deltaTime()));
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::AttackPTBS, "MyNpc.AttackPTBS") {}
