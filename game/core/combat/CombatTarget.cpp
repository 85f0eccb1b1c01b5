/*
 * Passes changes of health, invulnerability, side and toggle on to the shared target registry.
 * Enabling the component lists the target and disabling it removes it, while the health events are
 * hooked up later, in FirstFrameStep. Chasers are kept in a list of their own, which shrinks as
 * they announce their end.
 */
#include "game/core/combat/CombatTarget.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "game/core/combat/CombatTargetsHolder.h"

ENGINE_REGISTER(CombatTarget, "CombatTarget") {
    r.Field("_isAlly", &CombatTarget::_isAlly);
    r.Field("_aimTarget", &CombatTarget::_aimTarget);
    r.Field("_radius", &CombatTarget::_radius);
    r.Field("hasMaxChasers", &CombatTarget::hasMaxChasers);
    r.Field("maxChasers", &CombatTarget::maxChasers);
    r.Field("_damageHandler", &CombatTarget::_damageHandler);
    r.Handler("SetInvulnerable", &CombatTarget::SetInvulnerable);
    r.Handler("SetIsAlly", &CombatTarget::SetIsAlly);
}

CombatTarget::CombatTarget() {
    // Subscribed before anyone else can be, so the registry knows the new state before any listener runs.
    OnToggled.Add(this, &CombatTarget::HandleToggled);
}

void CombatTarget::Awake() {
    _trns = transform();
}

void CombatTarget::OnEnable() {
    CombatTargetsHolder::Register(this);
}

void CombatTarget::OnDisable() {
    CombatTargetsHolder::Unregister(this);
}

void CombatTarget::FirstFrameStep() {
    AToggleableEnabled::FirstFrameStep();
    _health = GetComponent<HealthController>();
    if (!_health) {
        engine::Debug::LogError("{}: CombatTarget needs a HealthController on the same object; it never dies",
                                DebugPath());
        return;
    }
    // OnDisable does not remove these listeners, so a death while the component is off still sets
    // _isDead, and Register reads it at the next enable.
    _health->DeathEvent.Add(this, &CombatTarget::OnPoolDeath);
    _health->ResetEvent.Add(this, &CombatTarget::OnPoolReset);
}

engine::Transform* CombatTarget::AimTarget() {
    if (engine::Transform* aim = _aimTarget.get()) return aim;
    return TargetTransform();
}

engine::Transform* CombatTarget::TargetTransform() {
    // Does not rely on Awake having run: Register asks for the transform too, and an empty
    // reference is filled here.
    if (!_trns) _trns = transform();
    return _trns.get();
}

DamageHandler* CombatTarget::GetDamageHandler() {
    if (!_damageHandler) _damageHandler = GetComponentInChildren<DamageHandler>();
    return _damageHandler.get();
}

void CombatTarget::AddChaser(Chaser* chaser) {
    // The size test reads maxChasers alone: at 2, with two chasers listed, a third is refused (2
    // >= 2).
    if (!chaser || int(_chasers.size()) >= maxChasers) return;
    engine::Ref<Chaser> ref(chaser);
    if (std::find(_chasers.begin(), _chasers.end(), ref) != _chasers.end()) return;
    _chasers.push_back(ref);
    chaser->OnChaserDestroyEvent.Add(this, &CombatTarget::RemoveChaser);
}

void CombatTarget::RemoveChaser(Chaser* chaser) {
    auto it = std::find(_chasers.begin(), _chasers.end(), engine::Ref<Chaser>(chaser));
    // Reached by direct calls and from the chaser's own event; a chaser no longer listed is left
    // alone.
    if (it == _chasers.end()) return;
    _chasers.erase(it);
    chaser->OnChaserDestroyEvent.Remove(this, &CombatTarget::RemoveChaser);
}

void CombatTarget::SetInvulnerable(bool invulnerable) {
    _isInvulnerable = invulnerable;
    // The registry keeps its own copy of the availability, so the flag must be set first and then
    // copied over by this call.
    CombatTargetsHolder::Refresh(this);
}

void CombatTarget::SetIsAlly(bool isAlly) {
    _isAlly = isAlly;
    // Also moves the entry to the other side's list when the flag has changed; without it,
    // searches would keep finding the target on its old side.
    CombatTargetsHolder::Refresh(this);
}

void CombatTarget::OnPoolDeath() {
    _isDead = true;
    CombatTargetsHolder::Refresh(this);
}

void CombatTarget::OnPoolReset() {
    // Clears death only; a target that is also invulnerable stays unavailable.
    _isDead = false;
    CombatTargetsHolder::Refresh(this);
}
