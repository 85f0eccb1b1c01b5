/*
 * Takes a rocket through a climb tween, a target choice and a dive routine to Trigger, where
 * arrival, a touch and a failed search all end. Launch starts the tween; its completion calls
 * SelectTarget, which must store the landing point before FlyToTarget can use it. That point stays
 * fixed, so a target that walks on is not followed.
 */
#include "game/npc/rocket/RocketBehaviour.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/core/StaticFunctions.h"
#include "game/core/combat/CombatTargetsHolder.h"

ENGINE_REGISTER(RocketBehaviour, "RocketBehaviour") {
    r.Field("upFlyingDistance", &RocketBehaviour::upFlyingDistance);
    r.Field("isAlly", &RocketBehaviour::isAlly);
    r.Field("upFlyingEase", &RocketBehaviour::upFlyingEase);
    r.Field("upFlyingSpeed", &RocketBehaviour::upFlyingSpeed);
    r.Field("toTargetFlyingSpeed", &RocketBehaviour::toTargetFlyingSpeed);
    r.Field("toTargetFlyingAcceleration", &RocketBehaviour::toTargetFlyingAcceleration);
    r.Field("destroyOnTrigger", &RocketBehaviour::destroyOnTrigger);
    r.Field("triggerOnCollisionMask", &RocketBehaviour::triggerOnCollisionMask);
    r.Field("groundCollisionMask", &RocketBehaviour::groundCollisionMask);
    r.Field("onTrigger", &RocketBehaviour::onTrigger);
    r.Handler("Launch", static_cast<void (RocketBehaviour::*)()>(&RocketBehaviour::Launch));
}

namespace {
// How close to the landing point counts as arrived.
constexpr float kArrivalDistance = 0.1f;
}  // namespace

void RocketBehaviour::Launch() {
    Launch(nullptr, engine::Vector3::up());
}

void RocketBehaviour::Launch(CombatTarget* excludeTarget, engine::Vector3 direction) {
    // Kept for later: SelectTarget reads it after the climb, and the explosion reads it through
    // GetExcludeTarget.
    _excludeTarget = engine::Ref<CombatTarget>(excludeTarget);
    _launchDirection = direction;
    engine::Transform* self = transform();
    // Only the heading of `direction` counts, as its length is normalized away. With the defaults,
    // 10 units at speed 10 take 1 second.
    const engine::Vector3 top = self->position() + direction.normalized() * upFlyingDistance;
    // A speed of 0 or less would make the climb endless; it then takes no time at all.
    const float duration = upFlyingSpeed > 0 ? upFlyingDistance / upFlyingSpeed : 0;
    // The tween holds a reference instead of a bare `this`, because a touch during the climb can
    // destroy the rocket before the tween completes.
    engine::Ref<RocketBehaviour> self_ref(this);
    engine::TweenMove(self, top, duration).SetEase(upFlyingEase).OnComplete([self_ref] {
        if (!self_ref) return;
        if (self_ref->SelectTarget()) {
            self_ref->StartRoutine(self_ref->FlyToTarget());
        } else {
            engine::Debug::LogWarning("Target was not found!");
            self_ref->Trigger();
        }
    });
}

bool RocketBehaviour::SelectTarget() {
    // Nearest is measured from where the climb ended, not from the launch point.
    CombatTarget* target =
        CombatTargetsHolder::GetNearestTarget(transform()->position(), !isAlly, _excludeTarget.get(), false);
    if (!target) return false;
    engine::Transform* aim = target->AimTarget();
    _target = engine::Ref<engine::Transform>(aim);
    engine::RaycastHit ground;
    // A target with no ground of the mask below its aim point counts as no target, and the rocket
    // then goes off where it is.
    if (!engine::Physics::Raycast(aim->position(), engine::Vector3::down(), ground,
                                  std::numeric_limits<float>::infinity(), groundCollisionMask))
        return false;
    _targetPosition = ground.point;
    // Comes after the landing point is stored, since listeners read it through GetTargetPosition.
    OnTargetSelected.Invoke();
    return true;
}

engine::Routine RocketBehaviour::FlyToTarget() {
    while (true) {
        engine::Transform* self = transform();
        if (engine::Vector3::Distance(self->position(), _targetPosition) <= kArrivalDistance) {
            Trigger();
            co_return;
        }
        const float dt = engine::Time::deltaTime();
        // The field itself grows: from 10 with acceleration 10 it reaches about 20 after one
        // second of diving.
        toTargetFlyingSpeed += toTargetFlyingAcceleration * dt;
        self->SetPosition(
            engine::Vector3::MoveTowards(self->position(), _targetPosition, toTargetFlyingSpeed * dt));
        co_await engine::NextFrame;
    }
}

void RocketBehaviour::OnTriggerEnter(engine::Collider* other) {
    if (other && StaticFunctions::Includes(triggerOnCollisionMask, other->gameObject()->layer())) Trigger();
}

void RocketBehaviour::Trigger() {
    // A rocket on its way out (destroyed at the end of the frame) has already exploded.
    if (_spent) return;
    // Set before the events, so a listener that leads back here cannot set the rocket off twice.
    // With destroyOnTrigger off it stays false and the rocket can go off again.
    _spent = destroyOnTrigger;
    // Ends a dive cut short by a touch, which would otherwise go on to the landing point and
    // trigger there too.
    StopAllRoutines();
    OnTrigger.Invoke();
    onTrigger.Invoke();
    if (destroyOnTrigger) engine::Destroy(gameObject());
}

void RocketBehaviour::OnDestroy() {
    // Also raised for a rocket that is removed without going off, so listeners can still release
    // what they hold for it.
    OnDestroyEvent.Invoke();
}
