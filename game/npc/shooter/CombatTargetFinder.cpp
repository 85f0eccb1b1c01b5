/*
 * Queries the shared target holder with the side opposite to the shooter's and the shooter itself
 * as the target to leave out.
 */
#include "game/npc/shooter/CombatTargetFinder.h"

#include "game/core/combat/CombatTargetsHolder.h"

namespace Scripts::NPC::Shooter {

ENGINE_REGISTER(CombatTargetFinder, "_Scripts.NPC.Shooter.CombatTargetFinder") {
    r.Field("selfCombatTarget", &CombatTargetFinder::selfCombatTarget);
}

CombatTarget* CombatTargetFinder::GetNearestChaseableTarget() const {
    CombatTarget* self = selfCombatTarget.get();
    // Without it there is no point to measure from and no side to oppose.
    if (!self) return nullptr;
    return CombatTargetsHolder::GetNearestTarget(self->AimTarget()->position(), !self->IsAlly(), self, true);
}

}  // namespace Scripts::NPC::Shooter
