#include "game/npc/toilet/Toilet.h"

#include "engine/core/Instantiate.h"
#include "engine/log/Debug.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/events/EventManager.h"
#include "game/npc/nextbot/RequiredCompanion.h"
#include "game/npc/toilet/DeadToiletState.h"
#include "game/npc/toilet/IdleToiletState.h"

ENGINE_REGISTER(Toilet, "Toilet") {
    r.Field("_audioPlayer", &Toilet::_audioPlayer);
    r.Field("_deathEvent", &Toilet::_deathEvent);
    r.Field("nextbotExpUI", &Toilet::nextbotExpUI);
    r.Field("killAudioClip", &Toilet::killAudioClip);
    r.Field("explosionFX", &Toilet::explosionFX);
    r.Field("toiletCrashed", &Toilet::toiletCrashed);
    r.Field("heads", &Toilet::heads);
    r.Handler("StopBehaviour", &Toilet::StopBehaviour);
    r.Handler("ResetBehaviour", &Toilet::ResetBehaviour);
}

ToiletAttack* Toilet::Attack() {
    return RequiredCompanion(*this, _attack);
}

::Chaser* Toilet::Chaser() {
    if (!_chaser) _chaser = GetComponent<::Chaser>();
    return _chaser.get();
}

ToiletMovement* Toilet::Movement() {
    return RequiredCompanion(*this, _movement);
}

StateController* Toilet::States() {
    return RequiredCompanion(*this, _states);
}

HealthController* Toilet::Health() {
    return RequiredCompanion(*this, _health);
}

engine::Collider* Toilet::MainCollider() {
    if (!_mainCollider) _mainCollider = GetComponentInChildren<engine::Collider>();
    return _mainCollider.get();
}

void Toilet::Init(engine::Vector3 startPosition, ToiletInfo* info, float speed) {
    if (!info) {
        engine::Debug::LogError("{}: Toilet.Init needs a ToiletInfo", DebugPath());
        return;
    }
    ShowHead(info->VisualIndex());
    if (AudioPlayer3D* player = _audioPlayer.get()) player->Play(info->Sound());
    Health()->Init(float(info->MaxHp()));
    Movement()->Warp(startPosition);
    Movement()->SetSpeed(speed);
    if (engine::Collider* collider = MainCollider()) collider->SetEnabled(true);
    Revive();
}

void Toilet::ShowHead(int visualIndex) {
    for (const auto& head : heads)
        if (engine::GameObject* go = head.get()) go->SetActive(false);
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
    States()->ForceRemoveCurrentState();
    Movement()->Stop();
    Movement()->Disable();
}

void Toilet::ResetBehaviour() {
    States()->SwitchState<IdleToiletState>();
}

void Toilet::OnDeath() {
    if (AudioPlayer3D* player = _audioPlayer.get()) player->Stop();
    if (engine::Collider* collider = MainCollider()) collider->SetEnabled(false);
    States()->SwitchState<DeadToiletState>();
    if (_deathEvent) EventManager::SendEvent(_deathEvent.get());
    if (AddExpUI* expUI = nextbotExpUI.get()) expUI->Show();
    if (AudioManager* audio = AudioManager::Instance.get(); audio && killAudioClip)
        audio->PlaySound(killAudioClip.get());
    const engine::Vector3 position = transform()->position();
    const engine::Quaternion upright = engine::Quaternion::identity();
    if (explosionFX) engine::Instantiate(explosionFX, position, upright);
    if (toiletCrashed) engine::Instantiate(toiletCrashed, position, upright);
    engine::Destroy(gameObject());
}
