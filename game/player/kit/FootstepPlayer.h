#pragma once
// Plays a looping walking or running sound while the player moves on the ground, and pauses it in the air
// or when the player slows down.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioClipAsset;
class AudioSource;
}  // namespace engine

namespace Vellorin::Skelvane {

class MovementBehaviour;

class FootstepPlayer : public engine::Behaviour {
    ENGINE_CLASS(FootstepPlayer, engine::Behaviour)

  public:
    engine::Ref<MovementBehaviour> movementBehaviour;
    engine::Ref<engine::Animator> characterAnimator;
    engine::Ref<engine::AudioSource> audioSource;
    // Compared with the squared speed.
    float minVelocityMagnitude = 1.0f;
    engine::Ref<engine::AudioClipAsset> audioClipWalking;
    engine::Ref<engine::AudioClipAsset> audioClipRunning;

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Vellorin::Skelvane
