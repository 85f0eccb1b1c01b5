#pragma once
// Plays a sound through the pooled sound manager when played and stops that play when stopped. Players
// are pooled, so the play is remembered by its id: a player already handed to another sound is left alone.

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/core/audio/AudioClipSO.h"
#include "game/core/audio/AudioPlayer.h"
#include "game/modes/missions/MyAction.h"

namespace MyMissions {

class PlayAudioClipAction : public MyAction {
    ENGINE_CLASS(PlayAudioClipAction, MyAction)

  public:
    engine::Ref<AudioClipSO> _audioClip;  // content

    void Play() override;
    void Stop() override;

    // The player of the last play; null when the sound's player limit was reached.
    AudioPlayer* Player() const { return _player.get(); }

  private:
    engine::Ref<AudioPlayer> _player;
    uint32_t _playId = 0;
};

}  // namespace MyMissions
