/*
 * Checks the target anew on each tick, then goes back to idle, on to shooting, or keeps walking.
 */
#include "game/npc/shooter/FollowingState.h"

#include <memory>

#include "game/core/combat/CombatTargetStaticFunctions.h"
#include "game/npc/shooter/IdleState.h"
#include "game/npc/shooter/ShooterContext.h"
#include "game/npc/shooter/ShootingState.h"

namespace Scripts::NPC::Shooter {

void FollowingState::OnTick() {
    CombatTarget* target = _combatTarget.get();
    if (!CombatTargetStaticFunctions::IsValid(target)) {
        Context->SetState(std::make_shared<IdleState>(Context.get()));
        // SetState has already replaced this state, so it must not steer or switch again.
        return;
    }
    if (CombatTargetStaticFunctions::DistanceTo(*Context->GetCombatTarget(), *target) <=
        Context->GetShooterAim()->GetMaxShootingDistance()) {
        Context->SetState(std::make_shared<ShootingState>(Context.get(), target));
        return;
    }
    // Set again every tick because the target may have moved.
    Context->GetNavigationMovement()->SetTarget(target->AimTarget()->position());
}

}  // namespace Scripts::NPC::Shooter
