#pragma once
// Flat game sounds, one manager in the services scene: every play takes a pooled AudioPlayer (pool type
// AudioPlayer of the services' PoolManager), and a clip plays on at most as many players at once as its
// sound asset allows. Counts are kept per clip, so two sound assets sharing a clip share one count and
// each compares it with its own limit. Also sets the mixer's exposed "SoundVolume".

#include <cstdint>
#include <unordered_map>

#include "engine/audio/AudioMixerAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/audio/AudioClipSO.h"
#include "game/core/audio/AudioPlayer.h"

class AudioManager : public engine::Behaviour {
    ENGINE_CLASS(AudioManager, engine::Behaviour)

  public:
    static constexpr const char* kSoundVolume = "SoundVolume";

    // The latest manager created (no duplicate check).
    static engine::Ref<AudioManager> Instance;

    engine::Ref<engine::AudioMixerAsset> _audioMixer;  // content

    // The player now playing the sound, or null when the clip is at its limit, the sound has no clip or
    // no player could be had. Keep it to stop a sound early (looping sounds above all).
    AudioPlayer* PlaySound(AudioClipSO* clipInfo);
    // 0..1 onto the mixer's "SoundVolume" in decibels: below 0 is silence (-80), above 1 is full (0).
    void SetSoundVolume(float volume);
    // The decibels SetSoundVolume gives for `volume`.
    static float SoundVolumeDb(float volume);

    // Players now playing the clip.
    int PlayersCount(const engine::AudioClipAsset* clip) const;

  protected:
    void Awake() override;

  private:
    static uint64_t KeyOf(const engine::Ref<engine::AudioClipAsset>& clip);
    void OnPlayerStopped(AudioPlayer* player);

    // Clip (by its handle's slot and generation, which stay valid after the clip is gone) to players.
    std::unordered_map<uint64_t, int> _playersCount;
};
