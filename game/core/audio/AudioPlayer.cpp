#include "game/core/audio/AudioPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_REGISTER(AudioPlayer, "AudioPlayer") {
    r.Handler("Stop", &AudioPlayer::Stop);
}

AudioSource* AudioPlayer::Source() {
    if (!_audioSource) _audioSource = GetComponent<AudioSource>();
    return _audioSource.get();
}

bool AudioPlayer::Play(AudioClipSO* clipInfo, StopCallback stopCallback) {
    if (!clipInfo) {
        Debug::LogError("{}: Play was given no sound", DebugPath());
        return false;
    }
    AudioClipAsset* clip = clipInfo->Clip();
    if (!clip) {
        Debug::LogError("{}: the sound '{}' has no clip", DebugPath(), clipInfo->name());
        return false;
    }
    AudioSource* source = Source();
    if (!source) {
        Debug::LogError("{}: the audio player has no AudioSource on its object", DebugPath());
        return false;
    }
    // A play over a play still under way ends the earlier one's count first.
    if (_playing) ReleaseCount();

    _clipInfo = clipInfo;
    _playedClip = clip;
    _stopCallback = std::move(stopCallback);
    _playing = true;
    ++_playId;

    // A pooled source must never replay its last clip when the pool shows it again.
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    source->SetVolume(clipInfo->Volume());
    source->SetLoop(clipInfo->Loop());
    source->SetOutputAudioMixerGroup(clipInfo->AudioGroup());
    source->Play();
    _stopAt = clipInfo->Loop() ? -1.0 : Time::time() + double(clip->length());
    return true;
}

void AudioPlayer::Update() {
    if (_playing && _stopAt >= 0 && Time::time() >= _stopAt) Stop();
}

void AudioPlayer::Stop() {
    if (!gameObject()->activeInHierarchy()) return;
    _playing = false;
    _stopAt = -1;
    if (AudioSource* source = Source()) source->Stop();
    ReleaseCount();
    Kill();
}

void AudioPlayer::ReleaseCount() {
    if (!_stopCallback) return;
    StopCallback callback = std::move(_stopCallback);
    _stopCallback = nullptr;
    callback(this);
}

void AudioPlayer::OnDisable() {
    if (!_playing) return;
    // Cut off while playing: deactivated from outside, or destroyed with its scene.
    _playing = false;
    _stopAt = -1;
    if (AudioSource* source = Source()) source->Stop();
    ReleaseCount();
    if (!_inPool) ReturnLater();
}

void AudioPlayer::ReturnLater() {
    // Not inside OnDisable: the deactivation under way must finish before the pool hides the object. The
    // call is dropped if the player is destroyed first.
    const uint32_t lending = _lendCount;
    TweenDelayedCall(
        0.0f,
        [self = Ref<AudioPlayer>(this), lending] {
            AudioPlayer* player = self.get();
            if (player && !player->_inPool && player->_lendCount == lending) player->Kill();
        },
        this)
        .SetUpdate(TweenClock::Real);
}

void AudioPlayer::Init(KillCallback killCallback) {
    _killCallback = std::move(killCallback);
    ++_lendCount;
}

void AudioPlayer::Enable(bool enable) {
    _inPool = !enable;
    if (enable) SetEnabled(true);
    gameObject()->SetActive(enable);
}

void AudioPlayer::Destroy() {
    engine::Destroy(gameObject());
}

void AudioPlayer::Kill() {
    if (!_killCallback) return;
    // Through a copy: the pool may hand the player out again, with a new callback, from inside.
    KillCallback callback = _killCallback;
    callback(this);
}
