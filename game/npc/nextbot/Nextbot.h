#pragma once
// A flat sprite enemy that runs over the navigation mesh at the nearest target on the player's side and
// hurts it by touch. Nextbots come from the pool of kind Nextbot and live many lives: Init prepares one
// for a new life, death tips the sprite over and hands the object back to its pool 2.5 s later.
//
// The AI is a four-state machine (idle, chasing, attack, dead) on the StateController beside it. The
// nextbot is a toggle whose "on" means the AI runs: switched off (the wand holding it, say) it drops its
// state and stands still until switched on again, when it starts from idle. A dead nextbot ignores the
// toggle.
//
// The template carries, beside this: StateController, NextbotAttack, a ChaserWithHealth following the
// HealthController, NextbotMovement with a NavMeshAgent, PoolEntry, a collider, and a CombatTarget of the
// enemy side with a DamageHandler (the spawners count nextbots through it; hits arrive through it).

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/pool/PoolEntry.h"
#include "game/core/state/AToggleableEnabled.h"
#include "game/npc/nextbot/ChaserNpc.h"
#include "game/npc/nextbot/NextbotAttack.h"
#include "game/npc/nextbot/NextbotInfo.h"
#include "game/npc/nextbot/NextbotMovement.h"

using NextbotBase = ChaserNpc<AToggleableEnabled, NextbotAttack, NextbotMovement>;

class Nextbot : public NextbotBase {
    ENGINE_CLASS(Nextbot, NextbotBase)

  public:
    static constexpr float kBaseSpeed = 3.5f;
    static constexpr float kFirstFrameHp = 100;
    static constexpr float kDeathTilt = -89;           // degrees about the sprite's x axis
    static constexpr float kDeathTiltDuration = 0.5f;  // seconds of game time
    static constexpr float kDeathLieDuration = 2;      // then back to the pool

    // Content (beside the shared enemy content).
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;  // its transform tips over at death

    // Prepares a pooled nextbot for a new life at startPosition, as a nextbot of the given kind running at
    // speed, and revives it into idle.
    void Init(engine::Vector3 startPosition, NextbotInfo* info, float speed);

  protected:
    void FirstFrameStep() override;
    void OnStateChanged(bool isEnabledNewState) override;

  private:
    void Revive();
    void OnDeath();

    engine::Ref<PoolEntry> _poolEntry;
    engine::Sequence _deathSequence;
};
