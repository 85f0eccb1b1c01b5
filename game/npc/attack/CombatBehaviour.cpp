/*
 * Carries the info's numbers into the companions once, then leaves the acting to the states on the
 * StateController. Init also subscribes to the hit points' death, which later leads through
 * OnDeath to the death state and the delayed destruction. Idle is entered through OnStart, both
 * from the first-frame step and when a living NPC is switched on again.
 */
#include "game/npc/attack/CombatBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/log/Debug.h"
#include "game/core/combat/NpcDeaths.h"
#include "game/npc/attack/AttackCBS.h"
#include "game/npc/attack/DeathCBS.h"
#include "game/npc/attack/IdleCBS.h"

namespace MyNpc {

namespace {
template <class T>
T* Companion(engine::Component* self, engine::Ref<T>& cache) {
    // A failed lookup is not remembered, so the next call searches again.
    if (!cache) cache = self->gameObject()->GetComponent<T>();
    return cache.operator->();
}
}  // namespace

HealthController* CombatBehaviour::Health() {
    return Companion(this, _health);
}
MyNpc::Movement* CombatBehaviour::Movement() {
    return Companion(this, _movement);
}
MyNpc::Attack* CombatBehaviour::Attack() {
    return Companion(this, _attack);
}
MyNpc::View* CombatBehaviour::View() {
    return Companion(this, _view);
}
StateController* CombatBehaviour::States() {
    return Companion(this, _states);
}

engine::Collider* CombatBehaviour::MainCollider() {
    // The flag records the search and not its result, so an object without a collider is searched
    // only once.
    if (!_mainColliderLooked) {
        _mainColliderLooked = true;
        _mainCollider = gameObject()->GetComponent<engine::Collider>();
    }
    return _mainCollider.get();
}

void CombatBehaviour::Init(CombatNpcInfo* info) {
    if (_isInit) return;
    if (!info) {
        engine::Debug::LogError("{}: MyNpc.CombatBehaviour.Init was given no CombatNpcInfo", DebugPath());
        return;
    }
    // Set only after the null check, so a call without info does not use up the one
    // initialisation.
    _isInit = true;
    _info = info;
    Health()->Init(info->MaxHp());
    Movement()->SetSpeed(info->MoveSpeed());
    // Stopping at nine tenths of the reach brings the NPC to rest inside it: a reach of 1.5 gives
    // a stop distance of 1.35.
    Movement()->SetStopDistance(info->AttackDistance() * 0.9f);
    Attack()->Init(info->Damage(), info->AttackSpeed(), info->AttackDistance());
    if (engine::Collider* collider = MainCollider()) collider->SetEnabled(true);
    Health()->DeathEvent.Add(this, &CombatBehaviour::OnDeath);
}

void CombatBehaviour::FirstFrameStep() {
    AToggleableEnabled::FirstFrameStep();
    OnStart();
}

void CombatBehaviour::OnStart() {
    // An NPC that is switched off gets no state here; ResetBehaviour enters idle once it is
    // switched on.
    if (IsEnabled()) States()->SwitchState<IdleCBS>();
}

void CombatBehaviour::OnStateChanged(bool isEnabledNewState) {
    AToggleableEnabled::OnStateChanged(isEnabledNewState);
    if (isEnabledNewState)
        ResetBehaviour();
    else
        StopBehaviour();
}

void CombatBehaviour::ResetBehaviour() {
    if (!Health()->IsDeath()) OnStart();
}

void CombatBehaviour::StopBehaviour() {
    // The state goes first: ForceStop raises the attack's end event, and an attack state that was
    // still current would answer it by switching to idle.
    States()->ForceRemoveCurrentState();
    Attack()->ForceStop();
    Movement()->Stop();
    Movement()->Disable();
    View()->Idle();
}

void CombatBehaviour::StopListeningToDeath() {
    Health()->DeathEvent.Remove(this, &CombatBehaviour::OnDeath);
}

void CombatBehaviour::OnDeath() {
    // Unsubscribing first keeps a repeated death event from running these steps twice.
    StopListeningToDeath();
    DisableAndDestroy();
    States()->SwitchState<DeathCBS>();
    SendDeathEvent();
    NpcDeaths::Report(gameObject());
}

void CombatBehaviour::DisableAndDestroy() {
    if (engine::Collider* collider = MainCollider()) collider->SetEnabled(false);
    // The delay leaves the object in place for the death state and the reports that follow in
    // OnDeath.
    engine::Destroy(gameObject(), _deathDestroyDelay);
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::CombatBehaviour, "MyNpc.CombatBehaviour") {
    r.Field("_deathDestroyDelay", &MyNpc::CombatBehaviour::_deathDestroyDelay);
}
