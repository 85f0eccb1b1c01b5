/*
 * Feeds the animator in two ways: movement is polled every frame, while death and shots arrive as
 * events. Start makes the subscriptions through the health controller and the aim that the context
 * hands out, so the context's own references must be filled by then. Update reads the speed afresh
 * and keeps nothing between frames.
 */
#include "game/npc/shooter/ShooterAnimator.h"

#include "engine/log/Debug.h"
#include "game/npc/shooter/ShooterContext.h"

namespace Scripts::NPC::Shooter {

ENGINE_REGISTER(ShooterAnimator, "_Scripts.NPC.Shooter.ShooterAnimator") {
    r.Field("shooterContext", &ShooterAnimator::shooterContext);
    r.Field("animator", &ShooterAnimator::animator);
    r.Field("inputMagnitudeName", &ShooterAnimator::inputMagnitudeName);
    r.Field("forwardMovementName", &ShooterAnimator::forwardMovementName);
    r.Field("isDeadName", &ShooterAnimator::isDeadName);
    r.Field("shootTriggerName", &ShooterAnimator::shootTriggerName);
    r.Field("minMovingSpeed", &ShooterAnimator::minMovingSpeed);
}

void ShooterAnimator::Start() {
    ShooterContext* context = shooterContext.get();
    // Leaving here means no subscriptions are made. References filled in later would bring back
    // only the movement floats, as Update checks for itself.
    if (!context || !animator) {
        engine::Debug::LogError("ShooterAnimator on '{}' needs its shooterContext and animator",
                                gameObject()->name());
        return;
    }
    if (HealthController* health = context->GetHealthController())
        health->DeathEvent.Subscribe(this, [this] {
            if (engine::Animator* a = animator.get()) a->SetBool(isDeadName, true);
        });
    if (ShooterAim* aim = context->GetShooterAim())
        aim->OnShoot.Subscribe(this, [this] {
            if (engine::Animator* a = animator.get()) a->SetTrigger(shootTriggerName);
        });
}

void ShooterAnimator::Update() {
    engine::Animator* a = animator.get();
    const ShooterContext* context = shooterContext.get();
    if (!a || !context) return;
    MyNpc::NavigationMovement* movement = context->GetNavigationMovement();
    // The speed is reduced to 0 or 1: with a limit of 0.1, a speed of 0.1 gives 0 and 0.2 gives 1.
    // A missing movement component counts as standing still.
    const float moving = movement && movement->GetMovingVelocity() > minMovingSpeed ? 1.0f : 0.0f;
    a->SetFloat(inputMagnitudeName, moving);
    a->SetFloat(forwardMovementName, moving);
}

}  // namespace Scripts::NPC::Shooter
