#pragma once
// A nextbot-looking NPC: a flat picture that plays an attack sound, and at death falls flat on its back,
// with its presence sound stopped and its death sound played.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/audio/AudioPlayer3D.h"
#include "game/npc/attack/View.h"

namespace MyNpc {

class NextbotView : public View {
    ENGINE_CLASS(NextbotView, View)

  public:
    // Content.
    float _deathAnimationTime = 0.3f;  // seconds of the fall
    engine::Ref<engine::Transform> _view;
    engine::Ref<AudioPlayer3D> _nextbotLoopPlayer;  // optional
    engine::Ref<AudioPlayer3D> _attackSoundPlayer;  // optional
    engine::Ref<AudioPlayer3D> _deathSoundPlayer;   // optional

    void Move() override {}
    void Attack() override;
    void Die() override;
    void Idle() override {}
};

}  // namespace MyNpc
