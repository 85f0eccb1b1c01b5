/*
 * Plays sounds on pooled players and limits how many play the same clip. PlaySound checks the
 * clip's count, spawns and starts a player, then raises the count; when the player stops, its
 * callback reaches OnPlayerStopped, which lowers it. Both work on `_playersCount`, keyed by KeyOf.
 * Apart from this, SetSoundVolume converts a 0..1 volume to decibels for the mixer.
 */
#include "game/core/audio/AudioManager.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "game/core/pool/PoolManager.h"

using namespace engine;

Ref<AudioManager> AudioManager::Instance;

ENGINE_ON_TEST_RESET() {
    AudioManager::Instance.reset();
}

ENGINE_REGISTER(AudioManager, "AudioManager") {
    r.Field("_audioMixer", &AudioManager::_audioMixer);
    r.Handler("PlaySound", &AudioManager::PlaySound);
    r.Handler("SetSoundVolume", &AudioManager::SetSoundVolume);
}

void AudioManager::Awake() {
    Instance = this;
}

uint64_t AudioManager::KeyOf(const Ref<AudioClipAsset>& clip) {
    // Generation 2 and slot 5 give 0x0000000200000005, so clips that share a slot but differ in
    // generation are counted apart. The cast comes first because the shift needs 64 bits.
    return (uint64_t(clip.generation()) << 32) | clip.slot();
}

int AudioManager::PlayersCount(const AudioClipAsset* clip) const {
    if (!clip) return 0;
    auto it = _playersCount.find(KeyOf(Ref<AudioClipAsset>(const_cast<AudioClipAsset*>(clip))));
    return it == _playersCount.end() ? 0 : it->second;
}

AudioPlayer* AudioManager::PlaySound(AudioClipSO* clipInfo) {
    if (!clipInfo) {
        Debug::LogError("{}: PlaySound was given no sound", DebugPath());
        return nullptr;
    }
    AudioClipAsset* clip = clipInfo->Clip();
    if (!clip) {
        Debug::LogError("{}: the sound '{}' has no clip", DebugPath(), clipInfo->name());
        return nullptr;
    }
    const uint64_t key = KeyOf(Ref<AudioClipAsset>(clip));
    auto counted = _playersCount.find(key);
    // With a limit of 2, a third request while two players are active returns null without a log
    // entry.
    if (counted != _playersCount.end() && counted->second >= clipInfo->PlayersLimit()) return nullptr;

    IPoolObject* pooled = PoolManager::SpawnObject(PoolType::AudioPlayer);
    if (!pooled) return nullptr;  // the pool manager has logged why
    auto* player = dynamic_cast<AudioPlayer*>(pooled);
    if (!player) {
        Debug::LogError("{}: the AudioPlayer pool's objects carry no AudioPlayer on their root", DebugPath());
        pooled->Destroy();
        return nullptr;
    }
    // The callback holds a Ref instead of `this`, so a player that outlives the manager finds null
    // and does nothing.
    if (!player->Play(clipInfo, [manager = Ref<AudioManager>(this)](AudioPlayer* stopped) {
            if (AudioManager* live = manager.get()) live->OnPlayerStopped(stopped);
        })) {
        player->Kill();
        return nullptr;
    }
    // Counted only once Play has succeeded, so a failed start takes no place under the limit. The
    // key is used again because `counted` is end() for a clip's first player; operator[] then
    // starts from 0.
    ++_playersCount[key];
    return player;
}

void AudioManager::OnPlayerStopped(AudioPlayer* player) {
    auto it = _playersCount.find(KeyOf(player->PlayedClip()));
    if (it == _playersCount.end()) return;
    // The floor of 0 keeps an extra stop from making the count negative, which would let more
    // players through than the limit.
    it->second = std::max(it->second - 1, 0);
}

float AudioManager::SoundVolumeDb(float volume) {
    if (!(volume >= 0)) return -80;  // NaN too
    // Linear in decibels: 0 gives -80, 0.5 gives -40, and 1 or more gives 0.
    return std::min(volume, 1.0f) * 80 - 80;
}

void AudioManager::SetSoundVolume(float volume) {
    AudioMixerAsset* mixer = _audioMixer.get();
    if (!mixer) {
        Debug::LogWarning("{}: no audio mixer is set; the sound volume stays as it is", DebugPath());
        return;
    }
    mixer->SetFloat(kSoundVolume, SoundVolumeDb(volume));
}
