#pragma once
// A head on a toilet that runs over the navigation mesh at the nearest target on the player's side and
// hurts it by touch: the enemy of the toilet versus modes. Toilets come from the pool of kind Toilet but
// live once: at death they burst into a wreck and an explosion and are destroyed.
//
// The AI is a four-state machine (idle, chasing, attack, dead) on the StateController beside it. A toilet
// is not a toggle: the wand stops it with StopBehaviour and restarts it with ResetBehaviour.
//
// The template carries, beside this: StateController, ToiletAttack, a ChaserWithHealth following the
// HealthController, ToiletMovement with a NavMeshAgent, PoolEntry, a collider, and a CombatTarget of the
// enemy side with a DamageHandler.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "game/npc/nextbot/ChaserNpc.h"
#include "game/npc/toilet/ToiletAttack.h"
#include "game/npc/toilet/ToiletCrashed.h"
#include "game/npc/toilet/ToiletInfo.h"
#include "game/npc/toilet/ToiletMovement.h"

using ToiletBase = ChaserNpc<engine::Behaviour, ToiletAttack, ToiletMovement>;

class Toilet : public ToiletBase {
    ENGINE_CLASS(Toilet, ToiletBase)

  public:
    static constexpr float kBaseSpeed = 3.5f;
    static constexpr float kFirstFrameHp = 100;

    // Content (beside the shared enemy content).
    engine::Ref<engine::ParticleSystem> explosionFX;  // template
    engine::Ref<ToiletCrashed> toiletCrashed;         // template
    std::vector<engine::Ref<engine::GameObject>> heads;

    // Prepares the toilet at startPosition as a toilet of the given kind running at speed, and revives it
    // into idle.
    void Init(engine::Vector3 startPosition, ToiletInfo* info, float speed);
    // Drops the current state without its exit work and halts the agent.
    void StopBehaviour();
    // Back to idle, whatever the hit points.
    void ResetBehaviour();

  protected:
    void Start() override;

  private:
    void ShowHead(int visualIndex);
    void Revive();
    void OnDeath();
};
