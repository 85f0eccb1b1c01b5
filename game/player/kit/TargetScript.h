#pragma once
// A pop-up shooting target: projectiles and explosions only set `isHit`; on the next frame the target
// falls, and after a random while it rises again and can be hit once more.

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClipAsset.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Vellorin::Skelvane::Legacy {

class TargetScript : public engine::Behaviour {
    ENGINE_CLASS(TargetScript, engine::Behaviour)

  public:
    float randomTime = 0;
    bool routineStarted = false;
    bool isHit = false;

    // Content.
    float minTime = 0;
    float maxTime = 0;
    engine::Ref<engine::AudioClipAsset> upSound;
    engine::Ref<engine::AudioClipAsset> downSound;
    engine::Ref<engine::AnimationClipAsset> targetUp;
    engine::Ref<engine::AnimationClipAsset> targetDown;
    engine::Ref<engine::AudioSource> audioSource;

  protected:
    void Update() override;

  private:
    engine::Routine DelayTimer();
    void PlayClip(const engine::Ref<engine::AnimationClipAsset>& clip,
                  const engine::Ref<engine::AudioClipAsset>& sound);
};

}  // namespace Vellorin::Skelvane::Legacy
