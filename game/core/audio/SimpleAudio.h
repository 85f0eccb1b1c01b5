#pragma once
// Plays a flat sound through AudioManager whenever it is enabled, and stops it when disabled unless told
// to let it play on.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/audio/AudioClipSO.h"
#include "game/core/audio/AudioPlayer.h"

class SimpleAudio : public engine::Behaviour {
    ENGINE_CLASS(SimpleAudio, engine::Behaviour)

  public:
    // Content.
    engine::Ref<AudioClipSO> _clipInfo;
    bool _ignoreDisable = false;

    // The player of the last play, while it exists.
    AudioPlayer* player() const { return _player.get(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<AudioPlayer> _player;
    // The player's play that is ours: once it has ended, the pool may lend the player to another sound,
    // which a disable here must not stop.
    uint32_t _playId = 0;
};
