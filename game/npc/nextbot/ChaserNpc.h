#pragma once
// What the pooled chasing enemies (nextbots and toilets) have in common, put between each enemy and its
// engine base (a toggle for the nextbot, a plain behaviour for the toilet): the content every one carries
// (its voice, the death event, the experience pop-up and the kill sound), the companions it cannot work
// without on its object (looked up on first use and kept), and the steps of a life that both take alike.
// Each enemy registers these content fields under its own type (RegisterContent), beside its own.

#include "engine/core/Ref.h"
#include "engine/core/Registration.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/core/audio/AudioClipSO.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/AudioPlayer3D.h"
#include "game/core/combat/Chaser.h"
#include "game/core/combat/HealthController.h"
#include "game/core/events/EventInfo.h"
#include "game/core/events/EventManager.h"
#include "game/core/state/StateController.h"
#include "game/modes/progression/AddExpUI.h"
#include "game/npc/nextbot/RequiredCompanion.h"

template <class TBase, class TAttack, class TMovement>
class ChaserNpc : public TBase {
  public:
    // Content.
    engine::Ref<AudioPlayer3D> _audioPlayer;
    engine::Ref<EventInfo> _deathEvent;
    engine::Ref<AddExpUI> nextbotExpUI;
    engine::Ref<AudioClipSO> killAudioClip;

    TAttack* Attack() { return RequiredCompanion(*this, _attack); }
    ::Chaser* Chaser() {
        if (!_chaser) _chaser = this->template GetComponent<::Chaser>();
        return _chaser.get();
    }
    TMovement* Movement() { return RequiredCompanion(*this, _movement); }
    StateController* States() { return RequiredCompanion(*this, _states); }
    HealthController* Health() { return RequiredCompanion(*this, _health); }

    // Registers the shared content fields under the enemy's own type, from its ENGINE_REGISTER.
    template <class TNpc>
    static void RegisterContent(engine::ClassBuilder<TNpc>& r) {
        r.Field("_audioPlayer", &TNpc::_audioPlayer);
        r.Field("_deathEvent", &TNpc::_deathEvent);
        r.Field("nextbotExpUI", &TNpc::nextbotExpUI);
        r.Field("killAudioClip", &TNpc::killAudioClip);
    }

  protected:
    engine::Collider* MainCollider() {
        if (!_mainCollider) _mainCollider = this->template GetComponentInChildren<engine::Collider>();
        return _mainCollider.get();
    }

    // The start of a life at startPosition as the given kind, running at speed: the kind's sound and hit
    // points, the agent placed and its speed set, and the collider on again.
    template <class TInfo>
    void BeginLife(engine::Vector3 startPosition, const TInfo& info, float speed) {
        if (AudioPlayer3D* player = _audioPlayer.get()) player->Play(info.Sound());
        Health()->Init(float(info.MaxHp()));
        Movement()->Warp(startPosition);
        Movement()->SetSpeed(speed);
        if (engine::Collider* collider = MainCollider()) collider->SetEnabled(true);
    }

    // The first steps of a death: the voice stops and the collider goes off, so nothing hits the body.
    void SilenceForDeath() {
        if (AudioPlayer3D* player = _audioPlayer.get()) player->Stop();
        if (engine::Collider* collider = MainCollider()) collider->SetEnabled(false);
    }

    // The death told to the rest of the game: the bus event, the experience pop-up and the kill sound.
    void AnnounceDeath() {
        if (_deathEvent) EventManager::SendEvent(_deathEvent.get());
        if (AddExpUI* expUI = nextbotExpUI.get()) expUI->Show();
        if (AudioManager* audio = AudioManager::Instance.get(); audio && killAudioClip)
            audio->PlaySound(killAudioClip.get());
    }

  private:
    engine::Ref<StateController> _states;
    engine::Ref<TAttack> _attack;
    engine::Ref<::Chaser> _chaser;
    engine::Ref<TMovement> _movement;
    engine::Ref<HealthController> _health;
    engine::Ref<engine::Collider> _mainCollider;
};
