/*
 * Runs a turret from setup to removal. Init hands the content's numbers to the health and attack
 * components and subscribes to the death, after which the state machine begins seeking. A death
 * drops that subscription, updates the view and the state, and schedules the object's destruction.
 */
#include "game/npc/fighter/PassiveTurretBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/log/Debug.h"
#include "game/npc/fighter/IdlePTBS.h"
#include "game/npc/fighter/SeekPTBS.h"

namespace MyNpc {

namespace {
template <class T>
T* Companion(engine::Component* self, engine::Ref<T>& cache) {
    // The object is searched only while the cache is empty, so later calls reuse the component.
    if (!cache) cache = self->gameObject()->GetComponent<T>();
    return cache.operator->();
}
}  // namespace

MyNpc::Attack* PassiveTurretBehaviour::Attack() {
    return Companion(this, _attack);
}
MyNpc::View* PassiveTurretBehaviour::View() {
    return Companion(this, _view);
}
StateController* PassiveTurretBehaviour::States() {
    return Companion(this, _states);
}
HealthController* PassiveTurretBehaviour::Health() {
    return Companion(this, _health);
}

void PassiveTurretBehaviour::Init() {
    // Without this guard a second call would initialise the health again and add the death handler
    // twice.
    if (_isInit) return;
    CombatNpcInfo* info = _info.get();
    if (!info) {
        engine::Debug::LogError("{}: MyNpc.PassiveTurretBehaviour has no _info", DebugPath());
        return;
    }
    // Set only once the info is known, so a call that failed for lack of it can be repeated.
    _isInit = true;
    Health()->Init(info->MaxHp());
    Health()->DeathEvent.Add(this, &PassiveTurretBehaviour::OnDeath);
    Attack()->Init(info->Damage(), info->AttackSpeed(), info->AttackDistance());
}

void PassiveTurretBehaviour::Start() {
    Init();
    OnStart();
}

void PassiveTurretBehaviour::OnStart() {
    States()->SwitchState<SeekPTBS>();
}

void PassiveTurretBehaviour::OnDeath() {
    Health()->DeathEvent.Remove(this, &PassiveTurretBehaviour::OnDeath);
    View()->Die();
    States()->SwitchState<IdlePTBS>();
    engine::Destroy(gameObject(), DeathDestroyDelay);
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::PassiveTurretBehaviour, "MyNpc.PassiveTurretBehaviour") {
    r.Field("_info", &MyNpc::PassiveTurretBehaviour::_info);
}
