#pragma once
// The brain of the kit NPCs: idles until a target of the other side shows up, chases it, attacks it when
// it is within reach and the attack is ready, and dies when its hit points run out. It ties together the
// NPC's HealthController, Attack, Movement and View on the same object and runs its states on the
// StateController there. It is a toggle: switched off (while the wand holds the NPC) it stops everything
// and has no state; switched on again it starts over from idle, unless it is dead.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/core/combat/HealthController.h"
#include "game/core/state/AToggleableEnabled.h"
#include "game/core/state/StateController.h"
#include "game/npc/attack/Attack.h"
#include "game/npc/attack/CombatNpcInfo.h"
#include "game/npc/attack/Movement.h"
#include "game/npc/attack/View.h"

namespace MyNpc {

class CombatBehaviour : public AToggleableEnabled {
    ENGINE_CLASS(CombatBehaviour, AToggleableEnabled)

  public:
    // Content.
    float _deathDestroyDelay = 5;  // seconds of game time from death to the end of the NPC object

    // Raised once, when the NPC dies.
    engine::Event<> DeathEvent;

    CombatNpcInfo* Info() const { return _info.get(); }

    // The companions on the same object, looked up on first use.
    HealthController* Health();
    MyNpc::Movement* Movement();
    MyNpc::Attack* Attack();
    MyNpc::View* View();
    StateController* States();
    // The first collider on the object itself; null when it has none.
    engine::Collider* MainCollider();

    // Sets hit points, speed and attack numbers from the info; only the first call counts.
    virtual void Init(CombatNpcInfo* info);
    virtual void StopBehaviour();
    virtual void ResetBehaviour();

  protected:
    void FirstFrameStep() override;
    void OnStateChanged(bool isEnabledNewState) override;

    virtual void OnStart();
    virtual void OnDeath();

    void SendDeathEvent() { DeathEvent.Invoke(); }
    // Main collider off, and the object destroyed after the death delay.
    void DisableAndDestroy();
    // Drops the subscription to the hit points' death that Init made.
    void StopListeningToDeath();

  private:
    engine::Ref<CombatNpcInfo> _info;
    bool _isInit = false;

    engine::Ref<HealthController> _health;
    engine::Ref<MyNpc::Movement> _movement;
    engine::Ref<MyNpc::Attack> _attack;
    engine::Ref<MyNpc::View> _view;
    engine::Ref<StateController> _states;
    engine::Ref<engine::Collider> _mainCollider;
    bool _mainColliderLooked = false;
};

}  // namespace MyNpc
