#pragma once
// Turns a body into a ragdoll when its hit points run out: the listed colliders (the living body's
// capsule, say) are switched off, the bones go limp, and the chosen object is removed after a while.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/core/combat/HealthController.h"
#include "game/npc/ragdoll/RagdollController.h"

class RagdollOnDeath : public engine::Behaviour {
    ENGINE_CLASS(RagdollOnDeath, engine::Behaviour)

  public:
    // Content.
    engine::Ref<HealthController> healthController;
    engine::Ref<RagdollController> ragdollController;
    std::vector<engine::Ref<engine::Collider>> disableColliders;
    float destroyAfterTime = 0;  // seconds of game time after death
    engine::Ref<engine::GameObject> destroyOnDeath;

  protected:
    void Awake() override;

  private:
    void OnDeath();
};
