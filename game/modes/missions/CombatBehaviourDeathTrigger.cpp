/*
 * Turns one NPC's death event into an activation of this trigger, by subscribing during
 * initialisation.
 */
#include "game/modes/missions/CombatBehaviourDeathTrigger.h"

namespace MyMissions {

ENGINE_REGISTER(CombatBehaviourDeathTrigger, "MyMissions.CombatBehaviourDeathTrigger") {
    r.Field("_combatBehaviour", &CombatBehaviourDeathTrigger::_combatBehaviour);
}

void CombatBehaviourDeathTrigger::Init() {
    // Without an NPC nothing is subscribed, so no death activates the trigger.
    if (MyNpc::CombatBehaviour* npc = Watched(_combatBehaviour, "_combatBehaviour"))
        npc->DeathEvent.Subscribe(this, [this] { Activate(); });
}

}  // namespace MyMissions
