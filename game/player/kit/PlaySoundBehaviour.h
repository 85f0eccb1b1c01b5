#pragma once
// Attached to an animator state: plays a fixed clip through the kit's audio service when the state is
// entered.

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"
#include "game/player/kit/AudioSettings.h"

namespace engine {
class AudioClipAsset;
}

namespace Vellorin::Skelvane {

class PlaySoundBehaviour : public engine::StateMachineBehaviour {
    ENGINE_CLASS(PlaySoundBehaviour, engine::StateMachineBehaviour)

  public:
    engine::Ref<engine::AudioClipAsset> clip;
    AudioSettings settings{1.0f, 0.0f, true};

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace Vellorin::Skelvane
