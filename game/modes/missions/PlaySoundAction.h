#pragma once
// Plays an audio source when played (unless it is already playing) and stops it when stopped.

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/modes/missions/MyAction.h"

namespace MyMissions {

class PlaySoundAction : public MyAction {
    ENGINE_CLASS(PlaySoundAction, MyAction)

  public:
    engine::Ref<engine::AudioSource> _audioSource;  // content

    void Play() override;
    void Stop() override;
};

}  // namespace MyMissions
