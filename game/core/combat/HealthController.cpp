#include "game/core/combat/HealthController.h"

#include <algorithm>

#include "engine/log/Debug.h"

ENGINE_REGISTER(HealthController, "HealthController") {
    r.Field("_initSelf", &HealthController::_initSelf);
    r.Field("_startHp", &HealthController::_startHp);
    r.Field("debugDamage", &HealthController::debugDamage);
    r.Handler("Init", &HealthController::Init);
    r.Handler("Reset", &HealthController::Reset);
    r.Handler("TakeDamage", &HealthController::TakeDamage);
    r.Handler("Heal", &HealthController::Heal);
    r.Handler("SetMaxHp", &HealthController::SetMaxHp);
    r.Handler("Kill", &HealthController::Kill);
}

void HealthController::Start() {
    if (_initSelf) Init(float(_startHp));
}

void HealthController::Init(float maxHp) {
    _maxHp = maxHp;
    _isDeath = false;
    _hp = maxHp;
    HealthChangedEvent.Invoke(maxHp, maxHp);
}

void HealthController::Reset() {
    _isDeath = false;
    _hp = _maxHp;
    ResetEvent.Invoke();
    HealthChangedEvent.Invoke(_hp, _maxHp);
}

void HealthController::TakeDamage(float damage) {
    if (debugDamage) engine::Debug::Log("Damage: {} ({})", damage, DebugPath());
    if (!(damage > 0) || _isDeath) return;
    _hp -= damage;
    HealthChangedEvent.Invoke(_hp, _maxHp);
    // A listener may have changed the hit points.
    if (_hp <= 0) Die();
}

void HealthController::Heal(float healAmount) {
    if (!(healAmount > 0)) return;
    _hp = std::min(_hp + healAmount, _maxHp);
    HealthChangedEvent.Invoke(_hp, _maxHp);
}

void HealthController::SetMaxHp(float newMaxHp) {
    // The fraction is undefined without a positive old maximum (it would give NaN and a pool that can
    // never die), so such a pool is filled to the new maximum.
    _hp = _maxHp > 0 ? _hp / _maxHp * newMaxHp : newMaxHp;
    _maxHp = newMaxHp;
    HealthChangedEvent.Invoke(_hp, _maxHp);
}

void HealthController::Kill() {
    _hp = 0;
    HealthChangedEvent.Invoke(0, _maxHp);
    Die();
}

void HealthController::Die() {
    if (_isDeath) return;
    _isDeath = true;
    DeathEvent.Invoke();
    ControllerDeathEvent.Invoke(this);
}
