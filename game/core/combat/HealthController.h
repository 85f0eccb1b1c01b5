#pragma once
// A hit-point pool with change, reset and death events: what everything that can be hurt or killed
// carries. Hits arrive through a DamageHandler; hit points may go below 0, and death is announced once
// until the next Init or Reset.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class HealthController : public engine::Behaviour {
    ENGINE_CLASS(HealthController, engine::Behaviour)

  public:
    // Content.
    bool _initSelf = false;  // initialise from _startHp on the first frame
    int _startHp = 100;
    bool debugDamage = false;  // log every damage call

    // Current and maximum hit points.
    engine::Event<float, float> HealthChangedEvent;
    engine::Event<> ResetEvent;
    engine::Event<> DeathEvent;
    engine::Event<HealthController*> ControllerDeathEvent;

    float MaxHp() const { return _maxHp; }
    float Hp() const { return _hp; }
    bool IsDeath() const { return _isDeath; }

    // Full and alive at maxHp; one change event with maxHp for both values, no reset event.
    void Init(float maxHp);
    // Full and alive again: the reset event, then the change event.
    void Reset();
    void TakeDamage(float damage);
    // Up to the maximum; does not bring a dead controller back.
    void Heal(float healAmount);
    // Keeps the fraction of hit points; from a maximum of 0 or less it fills up to the new maximum.
    void SetMaxHp(float newMaxHp);
    void Kill();

  protected:
    void Start() override;

  private:
    void Die();

    float _maxHp = 0;
    float _hp = 0;
    bool _isDeath = false;
};
