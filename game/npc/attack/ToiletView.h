#pragma once
// A toilet-looking NPC: an animated body with an attack trigger and sound, blown apart at death into a
// wreck and an explosion, with a flat kill sound.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/audio/AudioClipSO.h"
#include "game/core/audio/AudioPlayer3D.h"
#include "game/npc/attack/View.h"
#include "game/npc/toilet/ToiletCrashed.h"

namespace MyNpc {

class ToiletView : public View {
    ENGINE_CLASS(ToiletView, View)

  public:
    static constexpr const char* AttackTriggerName = "Attack";

    // Content.
    engine::Ref<engine::Transform> _view;
    engine::Ref<AudioPlayer3D> _attackSoundPlayer;  // optional
    engine::Ref<AudioPlayer3D> _deathSoundPlayer;   // optional
    std::vector<engine::Ref<engine::GameObject>> _disableOnDeathList;
    engine::Ref<AudioClipSO> killAudioClip;
    engine::Ref<engine::ParticleSystem> explosionFX;
    engine::Ref<ToiletCrashed> toiletCrashed;

    void Move() override {}
    void Attack() override;
    // Plays the kill sound, leaves the explosion and the wreck where the NPC stands and removes the NPC
    // at the end of the frame.
    void Die() override;
    void Idle() override {}

  protected:
    // For animation events of the body.
    void PlayDeathSound();
    void HideView();

  private:
    engine::Animator* Anim();

    engine::Ref<engine::Animator> _anim;
};

}  // namespace MyNpc
