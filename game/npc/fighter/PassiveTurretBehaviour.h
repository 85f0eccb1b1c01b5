#pragma once
// An immobile shooter: waits for a target of the other side to come within its reach, attacks it and turns
// to follow it while the attack lasts, until it dies; two seconds after death it is gone. It cannot be
// switched off.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/combat/HealthController.h"
#include "game/core/state/StateController.h"
#include "game/npc/attack/Attack.h"
#include "game/npc/attack/CombatNpcInfo.h"
#include "game/npc/attack/View.h"

namespace MyNpc {

class PassiveTurretBehaviour : public engine::Behaviour {
    ENGINE_CLASS(PassiveTurretBehaviour, engine::Behaviour)

  public:
    static constexpr float DeathDestroyDelay = 2;  // seconds of game time

    // Content.
    engine::Ref<CombatNpcInfo> _info;

    // The companions on the same object, looked up on first use.
    MyNpc::Attack* Attack();
    MyNpc::View* View();
    StateController* States();

    // Hit points and attack numbers from the info; only the first call counts.
    void Init();

  protected:
    void Start() override;
    virtual void OnStart();

  private:
    HealthController* Health();
    void OnDeath();

    bool _isInit = false;
    engine::Ref<MyNpc::Attack> _attack;
    engine::Ref<MyNpc::View> _view;
    engine::Ref<StateController> _states;
    engine::Ref<HealthController> _health;
};

}  // namespace MyNpc
