/*
 * Finds the shooter's context beside this component, initialises it in Awake, and later reaches
 * its behaviour toggle through BehaviourToggle for both the grab and the landing.
 */
#include "game/player/wand/ShooterContextWandMe.h"

#include "engine/log/Debug.h"

using Scripts::NPC::Shooter::ShooterContext;

ENGINE_REGISTER(ShooterContextWandMe, "ShooterContextWandMe") {
    r.Field("_info", &ShooterContextWandMe::_info);
}

void ShooterContextWandMe::Awake() {
    // The base class wakes first, then the NPC gets its info.
    NpcWandMe::Awake();
    if (ShooterContext* context = Npc(_npc, "_Scripts.NPC.Shooter.ShooterContext"))
        context->Init(_info.get());
}

AToggleable* ShooterContextWandMe::BehaviourToggle() {
    // Looked up on each call; a missing toggle is logged every time, while a missing context is
    // logged once by Npc.
    ShooterContext* context = Npc(_npc, "_Scripts.NPC.Shooter.ShooterContext");
    if (!context) return nullptr;
    AToggleable* toggle = context->GetBehaviourToggle();
    if (!toggle)
        engine::Debug::LogError(
            "ShooterContextWandMe on '{}': the ShooterContext has no behaviourToggle, so the "
            "grab cannot pause it",
            gameObject()->name());
    return toggle;
}

void ShooterContextWandMe::StopNpc() {
    // The same client is passed here and in RestartNpc, so the two votes cancel out.
    if (AToggleable* toggle = BehaviourToggle()) toggle->Disable(this);
}

void ShooterContextWandMe::RestartNpc() {
    if (AToggleable* toggle = BehaviourToggle()) toggle->Enable(this);
}
