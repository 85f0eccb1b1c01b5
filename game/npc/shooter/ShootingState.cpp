/*
 * Decides at each tick whether to leave the state or how to act in it. Validity is checked first
 * because the distance and sight checks use the target. Firing and walking exclude each other:
 * each branch stops the one before it starts the other.
 */
#include "game/npc/shooter/ShootingState.h"

#include <memory>

#include "game/core/combat/CombatTargetStaticFunctions.h"
#include "game/npc/shooter/FollowingState.h"
#include "game/npc/shooter/IdleState.h"
#include "game/npc/shooter/ShooterContext.h"

namespace Scripts::NPC::Shooter {

void ShootingState::OnTick() {
    CombatTarget* target = _combatTarget.get();
    MyNpc::NavigationMovement* movement = Context->GetNavigationMovement();
    if (!CombatTargetStaticFunctions::IsValid(target)) {
        movement->Stop();
        Context->SetState(std::make_shared<IdleState>(Context.get()));
        return;
    }
    ShooterAim* aim = Context->GetShooterAim();
    // The limit itself is still in range: with 10, a distance of 10 goes on to the sight check and
    // 10.5 switches to following.
    if (CombatTargetStaticFunctions::DistanceTo(*Context->GetCombatTarget(), *target) >
        aim->GetMaxShootingDistance()) {
        Context->SetState(std::make_shared<FollowingState>(Context.get(), target));
        return;
    }
    engine::Transform* aimPoint = target->AimTarget();
    if (aim->TargetInSight(aimPoint)) {
        movement->Stop();
        aim->StartShooting(target);
    } else {
        aim->StopShooting();
        movement->SetTarget(aimPoint->position());
    }
}

void ShootingState::OnFinish() {
    // Whichever branch ran last, the next state begins with the fire off and the agent halted.
    if (ShooterAim* aim = Context->GetShooterAim()) aim->StopShooting();
    if (MyNpc::NavigationMovement* movement = Context->GetNavigationMovement()) movement->Stop();
}

}  // namespace Scripts::NPC::Shooter
