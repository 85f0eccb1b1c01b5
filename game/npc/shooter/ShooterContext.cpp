/*
 * Connects the NPC's health and toggle to its state machine. Init hands the NPC's numbers to the
 * components, Awake and Start subscribe, and from then on HandleToggled and HandleDeath replace
 * the state from outside while states such as ShootingState also switch by themselves. No separate
 * flag records death: the type of the current state is the record.
 */
#include "game/npc/shooter/ShooterContext.h"

#include <memory>

#include "engine/log/Debug.h"
#include "game/npc/shooter/DeadState.h"
#include "game/npc/shooter/IdleState.h"
#include "game/npc/shooter/PausedState.h"

namespace Scripts::NPC::Shooter {

ENGINE_REGISTER(ShooterContext, "_Scripts.NPC.Shooter.ShooterContext") {
    r.Field("navigationMovement", &ShooterContext::navigationMovement);
    r.Field("shooterAim", &ShooterContext::shooterAim);
    r.Field("combatTarget", &ShooterContext::combatTarget);
    r.Field("combatTargetFinder", &ShooterContext::combatTargetFinder);
    r.Field("healthController", &ShooterContext::healthController);
    r.Field("wandMe", &ShooterContext::wandMe);
    r.Field("behaviourToggle", &ShooterContext::behaviourToggle);
}

void ShooterContext::Init(MyNpc::CombatNpcInfo* info) {
    if (!info) {
        engine::Debug::LogError("ShooterContext on '{}' was given no CombatNpcInfo", gameObject()->name());
        return;
    }
    // The three components are used without a check, so their references must be filled before
    // Init is called.
    navigationMovement->SetSpeed(info->MoveSpeed());
    navigationMovement->SetStopDistance(1);
    healthController->Init(info->MaxHp());
    shooterAim->Init(info->Damage(), info->AttackSpeed(), info->AttackDistance());
}

bool ShooterContext::IsDead() const {
    // Before the first state is set this is false, since a dynamic_cast of a null pointer gives
    // null. Replacing the DeadState would make the shooter count as alive again.
    return dynamic_cast<DeadState*>(currentState()) != nullptr;
}

void ShooterContext::Awake() {
    if (AToggleable* toggle = behaviourToggle.get())
        toggle->OnToggled.Subscribe(this, [this](bool isEnabled) { HandleToggled(isEnabled); });
    else
        engine::Debug::LogError("ShooterContext on '{}' has no behaviourToggle", gameObject()->name());
}

void ShooterContext::Start() {
    if (HealthController* health = healthController.get())
        health->DeathEvent.Subscribe(this, [this] { HandleDeath(); });
    else
        engine::Debug::LogError("ShooterContext on '{}' has no healthController", gameObject()->name());
    // A toggle that is on already may send no further event, so the first state is set here; if it
    // is off, the machine waits for HandleToggled.
    if (AToggleable* toggle = behaviourToggle.get(); toggle && toggle->IsEnabled())
        SetState(std::make_shared<IdleState>(this));
}

void ShooterContext::HandleToggled(bool isEnabled) {
    if (IsDead()) return;
    if (isEnabled)
        SetState(std::make_shared<IdleState>(this));
    else
        SetState(std::make_shared<PausedState>(this));
}

void ShooterContext::HandleDeath() {
    SetState(std::make_shared<DeadState>(this));
}

}  // namespace Scripts::NPC::Shooter
