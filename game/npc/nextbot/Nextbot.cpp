/*
 * Takes a pooled nextbot through its lives. Init sets the picture, begins the life and revives the
 * nextbot into idle; the health's DeathEvent then leads to OnDeath, which enters the dead state,
 * reports the death and queues the tilt and the return to the pool. In between, OnStateChanged
 * starts or stops the AI with the toggle.
 */
#include "game/npc/nextbot/Nextbot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "game/core/combat/NpcDeaths.h"
#include "game/npc/nextbot/DeadNextbotState.h"
#include "game/npc/nextbot/IdleNextbotState.h"

ENGINE_REGISTER(Nextbot, "Nextbot") {
    r.Field("_spriteRenderer", &Nextbot::_spriteRenderer);
    NextbotBase::RegisterContent(r);
}

void Nextbot::Init(engine::Vector3 startPosition, NextbotInfo* info, float speed) {
    if (!info) {
        engine::Debug::LogError("{}: Nextbot.Init needs a NextbotInfo", DebugPath());
        return;
    }
    if (engine::SpriteRenderer* sprite = _spriteRenderer.get())
        sprite->sprite = info->Image();
    else
        engine::Debug::LogError("{}: Nextbot has no _spriteRenderer to show its picture", DebugPath());
    BeginLife(startPosition, *info, speed);
    Revive();
}

void Nextbot::Revive() {
    // A death that had not finished tipping must not hand the revived nextbot back to its pool.
    _deathSequence.Kill();
    States()->SwitchState<IdleNextbotState>();
    Health()->Reset();
    transform()->SetRotation(engine::Quaternion::identity());
    if (engine::SpriteRenderer* sprite = _spriteRenderer.get()) {
        engine::Transform* t = sprite->transform();
        t->SetRotation(engine::Quaternion::identity());
        // Clears everything attached under the sprite. Counting down keeps the remaining indexes
        // valid even if a child leaves the list as it is destroyed.
        for (int i = t->childCount() - 1; i >= 0; --i)
            engine::Destroy(t->GetChild(i)->gameObject());
    }
}

void Nextbot::FirstFrameStep() {
    AToggleableEnabled::FirstFrameStep();
    // Subscribed here and not in Init, which runs again for every life and would add the handler
    // each time.
    Health()->DeathEvent.Add(this, &Nextbot::OnDeath);
    if (IsEnabled()) States()->SwitchState<IdleNextbotState>();
    Health()->Init(kFirstFrameHp);
}

void Nextbot::OnStateChanged(bool isEnabledNewState) {
    // Without this return, switching a dead nextbot on would put it into idle while its body is
    // still lying there.
    if (Health()->IsDeath()) return;
    AToggleableEnabled::OnStateChanged(isEnabledNewState);
    if (isEnabledNewState) {
        States()->SwitchState<IdleNextbotState>();
        return;
    }
    // No state replaces the removed one, so the AI stays without a state until the toggle comes on
    // and selects idle.
    States()->ForceRemoveCurrentState();
    Movement()->Stop();
    Movement()->Disable();
}

void Nextbot::OnDeath() {
    SilenceForDeath();
    States()->SwitchState<DeadNextbotState>();
    NpcDeaths::Report(gameObject());

    // Tip over, lie a while, then back to the pool (which deactivates the object).
    _deathSequence = engine::TweenSequence();
    if (engine::SpriteRenderer* sprite = _spriteRenderer.get()) {
        engine::Transform* t = sprite->transform();
        // The present y and z angles are kept so that the sprite tips without turning: (0, 30, 0)
        // goes to (-89, 30, 0).
        const engine::Vector3 euler = t->eulerAngles();
        _deathSequence.Append(
            engine::TweenRotate(t, engine::Vector3{kDeathTilt, euler.y, euler.z}, kDeathTiltDuration));
    } else {
        // A pause as long as the tilt keeps the return to the pool at 0.5 + 2 = 2.5 s without a
        // sprite.
        _deathSequence.AppendInterval(kDeathTiltDuration);
    }
    if (!_poolEntry) _poolEntry = GetComponent<PoolEntry>();
    // The callback holds its own reference and tests it when it runs, so an entry destroyed in the
    // meantime is skipped.
    engine::Ref<PoolEntry> entry = _poolEntry;
    _deathSequence.AppendInterval(kDeathLieDuration).AppendCallback([entry] {
        if (PoolEntry* e = entry.get()) e->Kill();
    });
    _deathSequence.SetTarget(engine::TweenTargetOf(this));

    AnnounceDeath();
}
