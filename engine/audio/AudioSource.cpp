/*
 * Holds a source's settings and mirrors them onto one voice handle. Setters store the value and
 * forward it once a voice exists; Play, and a PlayOneShot or SetTime that finds no voice, send the
 * whole set through PushSettings, so earlier changes are not lost. OnEnable adds the source to the
 * audio scene; OnDisable removes it and releases the voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/detail/AudioScene.h"
#include "engine/log/Debug.h"

namespace engine {

// The numbers must match the declaration order of AudioRolloff, where Logarithmic is 0 and Linear
// is 1.
ENGINE_DEFINE_ENUM(AudioRolloff, "AudioRolloffMode", {{"Logarithmic", 0}, {"Linear", 1}})

ENGINE_REGISTER(AudioSource, "AudioSource") {
    r.Field("clip", &AudioSource::clip_);
    r.Field("volume", &AudioSource::volume_);
    r.Field("pitch", &AudioSource::pitch_);
    r.Field("loop", &AudioSource::loop_);
    r.Field("playOnAwake", &AudioSource::playOnAwake_);
    r.Field("spatialBlend", &AudioSource::spatialBlend_);
    r.Field("minDistance", &AudioSource::minDistance_);
    r.Field("maxDistance", &AudioSource::maxDistance_);
    r.Field("rolloffMode", &AudioSource::rolloff_);
    r.Field("outputAudioMixerGroup", &AudioSource::output_);
    r.Field("mute", &AudioSource::mute_);
    r.Handler("Play", &AudioSource::Play);
    r.Handler("Stop", &AudioSource::Stop);
    r.Handler("Pause", &AudioSource::Pause);
    r.Handler("UnPause", &AudioSource::UnPause);
}

// Covers a source destroyed without OnDisable running; after a normal disable this is a second
// removal, which Remove has to accept.
AudioSource::~AudioSource() {
    detail::AudioScene::Remove(*this);
}

void AudioSource::OnEnable() {
    detail::AudioScene::EnsureSystem();
    detail::AudioScene::Add(*this);
    // Runs on each enable, so switching a source off and on starts its clip again.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    detail::AudioScene::Remove(*this);
    voice_.Release();
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning("{}: {} on a disabled audio source does nothing", DebugPath(), what);
    return false;
}

// Mute is sent as volume 0 while volume_ keeps the real value for unmuting. Resolving the output
// may add the mixer's groups to the engine.
void AudioSource::PushSettings() {
    voice_.SetVolume(mute_ ? 0.0f : volume_);
    voice_.SetPitch(pitch_);
    voice_.SetLoop(loop_);
    voice_.SetSpatialBlend(spatialBlend_);
    voice_.SetMinDistance(minDistance_);
    voice_.SetMaxDistance(maxDistance_);
    voice_.SetRolloff(rolloff_);
    voice_.SetGroup(output_.Resolve());
    // Remembered so that the next SyncPosition does not send the same position again.
    syncedPosition_ = transform()->position();
    voice_.SetPosition(syncedPosition_);
}

void AudioSource::SyncPosition() {
    if (!voice_.hasVoice()) return;
    const Vector3 position = transform()->position();
    // A source that has not moved costs no call to the voice.
    if (position == syncedPosition_) return;
    syncedPosition_ = position;
    voice_.SetPosition(position);
}

void AudioSource::SetClip(AudioClipAsset* clip) {
    clip_ = clip;
    if (voice_.hasVoice()) voice_.SetClip(clip ? clip->clip() : nullptr);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    // While muted the new volume is only stored; sending it would make the source audible.
    // SetMute(false) sends it later.
    if (voice_.hasVoice() && !mute_) voice_.SetVolume(volume);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (voice_.hasVoice()) voice_.SetPitch(pitch);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_.hasVoice()) voice_.SetLoop(loop);
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = blend;
    if (voice_.hasVoice()) voice_.SetSpatialBlend(blend);
}

void AudioSource::SetMinDistance(float metres) {
    minDistance_ = metres;
    if (voice_.hasVoice()) voice_.SetMinDistance(metres);
}

void AudioSource::SetMaxDistance(float metres) {
    maxDistance_ = metres;
    if (voice_.hasVoice()) voice_.SetMaxDistance(metres);
}

void AudioSource::SetRolloffMode(AudioRolloff rolloff) {
    rolloff_ = rolloff;
    if (voice_.hasVoice()) voice_.SetRolloff(rolloff);
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup group) {
    output_ = std::move(group);
    if (voice_.hasVoice()) voice_.SetGroup(output_.Resolve());
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_.hasVoice()) voice_.SetVolume(mute ? 0.0f : volume_);
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    AudioClipAsset* clip = clip_.get();
    // Having no clip is silently accepted here, whereas PlayOneShot warns when given none.
    if (!clip) return;
    voice_.SetClip(clip->clip());
    PushSettings();
    voice_.Play();
}

void AudioSource::Stop() {
    voice_.Stop();
}

void AudioSource::Pause() {
    voice_.Pause();
}

void AudioSource::UnPause() {
    voice_.UnPause();
}

void AudioSource::PlayOneShot(AudioClipAsset* clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("{}: PlayOneShot was given no clip", DebugPath());
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // A source that never played has no voice yet; one-shots take their settings from it.
    if (!voice_.hasVoice()) {
        if (AudioClipAsset* own = clip_.get()) voice_.SetClip(own->clip());
        PushSettings();
    }
    voice_.PlayOneShot(clip->clip(), volumeScale);
}

// Sets up a missing voice as Play does but does not start it, and has no enabled check. Without a
// clip the call does nothing.
void AudioSource::SetTime(float seconds) {
    AudioClipAsset* clip = clip_.get();
    if (!clip) return;
    if (!voice_.hasVoice()) {
        voice_.SetClip(clip->clip());
        PushSettings();
    }
    voice_.SetTime(seconds);
}

}  // namespace engine
