#pragma once
// A game sound as data: the clip, how loud, whether it loops, the mixer group it plays through and how
// many players may play its clip at once (AudioManager counts players per clip, not per data asset).
//
//   {"type": "AudioClipSO", "_clip": {"asset": "audio/click.wav"}, "_playersLimit": 2,
//    "_group": {"mixer": {"asset": "audio/GameMixer.asset.json"}, "group": "Sound"}}

#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

class AudioClipSO : public engine::ScriptableObject {
    ENGINE_CLASS(AudioClipSO, engine::ScriptableObject)

  public:
    // Content.
    int _playersLimit = 1;
    engine::Ref<engine::AudioClipAsset> _clip;
    bool _loop = false;
    engine::AudioMixerGroup _group;  // unset: Master
    float _volume = 1;

    int PlayersLimit() const { return _playersLimit; }
    engine::AudioClipAsset* Clip() const { return _clip.get(); }
    bool Loop() const { return _loop; }
    const engine::AudioMixerGroup& AudioGroup() const { return _group; }
    float Volume() const { return _volume; }

    void OnLoaded() override;
};
