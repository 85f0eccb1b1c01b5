/*
 * Repeats the search on each tick and hands the target found to a new FollowingState; with none it
 * simply stays.
 */
#include "game/npc/shooter/IdleState.h"

#include <memory>

#include "game/npc/shooter/FollowingState.h"
#include "game/npc/shooter/ShooterContext.h"

namespace Scripts::NPC::Shooter {

void IdleState::OnTick() {
    if (CombatTarget* target = Context->GetCombatTargetFinder()->GetNearestChaseableTarget())
        Context->SetState(std::make_shared<FollowingState>(Context.get(), target));
}

}  // namespace Scripts::NPC::Shooter
