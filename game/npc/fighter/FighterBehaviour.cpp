/*
 * Links the fighter's life to its state machine: starting enters idle, and dying removes the death
 * listener, enters the death state and only then announces the death.
 */
#include "game/npc/fighter/FighterBehaviour.h"

#include "engine/math/Mathf.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "game/core/combat/NpcDeaths.h"
#include "game/npc/fighter/DeathFBS.h"
#include "game/npc/fighter/IdleFBS.h"

namespace MyNpc {

void FighterBehaviour::OnStart() {
    States()->SwitchState<IdleFBS>();
}

void FighterBehaviour::ResetBehaviour() {
    engine::NavMeshHit hit;
    // The search has no distance limit and covers all areas; if it still finds no point, the
    // fighter stays where it is and the base reset runs anyway.
    if (engine::NavMesh::SamplePosition(transform()->position(), hit, engine::Mathf::Infinity,
                                        engine::NavMesh::AllAreas))
        Movement()->Warp(hit.position);
    CombatBehaviour::ResetBehaviour();
}

void FighterBehaviour::OnDeath() {
    StopListeningToDeath();
    DisableAndDestroy();
    States()->SwitchState<DeathFBS>();
    SendDeathEvent();
    NpcDeaths::Report(gameObject());
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::FighterBehaviour, "MyNpc.FighterBehaviour") {}
