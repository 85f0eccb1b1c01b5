#pragma once
// A positional sound on the sounding object itself (NPCs, rockets, props): plays its sound asset on the
// AudioSource beside it, fully positional, with no player limit and no pool.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/audio/AudioClipSO.h"

class AudioPlayer3D : public engine::Behaviour {
    ENGINE_CLASS(AudioPlayer3D, engine::Behaviour)

  public:
    engine::Ref<AudioClipSO> _clipInfo;  // content, or set by Play(clipInfo)

    // Plays _clipInfo; logged and skipped without a sound, a clip or an AudioSource.
    void Play();
    void Play(AudioClipSO* clipInfo);
    // Stops the source while the object is active.
    void Stop();

  private:
    engine::AudioSource* Source();

    engine::Ref<engine::AudioSource> _audioSource;
};
