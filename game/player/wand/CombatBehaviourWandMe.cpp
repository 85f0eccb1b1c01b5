/*
 * Hands the NPC its data at creation, after the base set-up, and passes this object as the client
 * to both Disable and Enable, so the landing withdraws the grab's own vote.
 */
#include "game/player/wand/CombatBehaviourWandMe.h"

ENGINE_REGISTER(CombatBehaviourWandMe, "CombatBehaviourWandMe") {
    r.Field("_info", &CombatBehaviourWandMe::_info);
}

void CombatBehaviourWandMe::Awake() {
    WandMe::Awake();
    if (MyNpc::CombatBehaviour* behaviour = Npc(_npc, "MyNpc.CombatBehaviour")) behaviour->Init(_info.get());
}

void CombatBehaviourWandMe::StopNpc() {
    if (MyNpc::CombatBehaviour* behaviour = Npc(_npc, "MyNpc.CombatBehaviour")) behaviour->Disable(this);
}

void CombatBehaviourWandMe::RestartNpc() {
    if (MyNpc::CombatBehaviour* behaviour = Npc(_npc, "MyNpc.CombatBehaviour")) behaviour->Enable(this);
}
