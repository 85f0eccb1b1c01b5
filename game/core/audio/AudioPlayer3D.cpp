/*
 * Copies a sound asset's clip, volume, loop flag and mixer group onto the AudioSource beside it
 * and starts it. Both forms of Play end in the same checks, which come before the source is
 * touched, so a failed call leaves the source as it was.
 */
#include "game/core/audio/AudioPlayer3D.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

using namespace engine;

ENGINE_REGISTER(AudioPlayer3D, "AudioPlayer3D") {
    r.Field("_clipInfo", &AudioPlayer3D::_clipInfo);
    // The casts pick one of the two Play overloads; the bare name would be ambiguous here.
    r.Handler("Play", static_cast<void (AudioPlayer3D::*)()>(&AudioPlayer3D::Play));
    r.Handler("PlayClip", static_cast<void (AudioPlayer3D::*)(AudioClipSO*)>(&AudioPlayer3D::Play));
    r.Handler("Stop", &AudioPlayer3D::Stop);
}

AudioSource* AudioPlayer3D::Source() {
    if (!_audioSource) _audioSource = GetComponent<AudioSource>();
    return _audioSource.get();
}

void AudioPlayer3D::Play() {
    AudioClipSO* clipInfo = _clipInfo.get();
    if (!clipInfo) {
        Debug::LogError("{}: no sound to play", DebugPath());
        return;
    }
    if (!clipInfo->Clip()) {
        Debug::LogError("{}: the sound '{}' has no clip", DebugPath(), clipInfo->name());
        return;
    }
    AudioSource* source = Source();
    if (!source) {
        Debug::LogError("{}: there is no AudioSource on the object", DebugPath());
        return;
    }
    source->SetClip(clipInfo->Clip());
    source->SetVolume(clipInfo->Volume());
    source->SetLoop(clipInfo->Loop());
    source->SetOutputAudioMixerGroup(clipInfo->AudioGroup());
    source->SetSpatialBlend(1);
    source->Play();
}

void AudioPlayer3D::Play(AudioClipSO* clipInfo) {
    // Replaces the sound set in content, so a later Play() without an argument plays this one
    // again.
    _clipInfo = clipInfo;
    Play();
}

void AudioPlayer3D::Stop() {
    if (!gameObject()->activeInHierarchy()) return;
    if (AudioSource* source = Source()) source->Stop();
}
