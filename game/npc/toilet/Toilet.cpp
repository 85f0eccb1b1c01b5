/*
 * Carries a toilet through its life, leaving the behaviour to the state components that it
 * switches through the StateController. Init sets up the head, the life and the idle state; Start
 * subscribes to death and sets first hit points; OnDeath leaves the remains and destroys the
 * object.
 */
#include "game/npc/toilet/Toilet.h"

#include "engine/core/Instantiate.h"
#include "engine/log/Debug.h"
#include "game/core/combat/NpcDeaths.h"
#include "game/npc/toilet/DeadToiletState.h"
#include "game/npc/toilet/IdleToiletState.h"

ENGINE_REGISTER(Toilet, "Toilet") {
    ToiletBase::RegisterContent(r);
    r.Field("explosionFX", &Toilet::explosionFX);
    r.Field("toiletCrashed", &Toilet::toiletCrashed);
    r.Field("heads", &Toilet::heads);
    r.Handler("StopBehaviour", &Toilet::StopBehaviour);
    r.Handler("ResetBehaviour", &Toilet::ResetBehaviour);
}

void Toilet::Init(engine::Vector3 startPosition, ToiletInfo* info, float speed) {
    if (!info) {
        engine::Debug::LogError("{}: Toilet.Init needs a ToiletInfo", DebugPath());
        return;
    }
    ShowHead(info->VisualIndex());
    BeginLife(startPosition, *info, speed);
    Revive();
}

void Toilet::ShowHead(int visualIndex) {
    // Hiding all heads first leaves at most the chosen one showing, and none when the index is
    // refused.
    for (const auto& head : heads)
        if (engine::GameObject* go = head.get()) go->SetActive(false);
    // The range tests must precede the lookup, which does no bounds check: with 3 heads, 0 to 2
    // reach it while -1 and 3 are logged. An empty entry is refused as well.
    if (visualIndex < 0 || visualIndex >= int(heads.size()) || !heads[size_t(visualIndex)]) {
        engine::Debug::LogError("{}: the kind's _visualIndex {} names no entry of heads ({} entries)",
                                DebugPath(), visualIndex, heads.size());
        return;
    }
    heads[size_t(visualIndex)]->SetActive(true);
}

void Toilet::Revive() {
    States()->SwitchState<IdleToiletState>();
    Health()->Reset();
    transform()->SetRotation(engine::Quaternion::identity());
}

void Toilet::Start() {
    Health()->DeathEvent.Add(this, &Toilet::OnDeath);
    States()->SwitchState<IdleToiletState>();
    Health()->Init(kFirstFrameHp);
}

void Toilet::StopBehaviour() {
    // Once removed, the state fails its IsCurrent check, so its Update gives the halted agent no
    // new orders.
    States()->ForceRemoveCurrentState();
    Movement()->Stop();
    Movement()->Disable();
}

void Toilet::ResetBehaviour() {
    States()->SwitchState<IdleToiletState>();
}

void Toilet::OnDeath() {
    SilenceForDeath();
    States()->SwitchState<DeadToiletState>();
    AnnounceDeath();
    const engine::Vector3 position = transform()->position();
    const engine::Quaternion upright = engine::Quaternion::identity();
    // Both remains take the toilet's position but stand upright, however it was turned; either
    // template may be empty.
    if (explosionFX) engine::Instantiate(explosionFX, position, upright);
    if (toiletCrashed) engine::Instantiate(toiletCrashed, position, upright);
    // The report is given the object itself, so it comes before the Destroy call.
    NpcDeaths::Report(gameObject());
    engine::Destroy(gameObject());
}
