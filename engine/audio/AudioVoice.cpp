/*
 * Turns calls on a handle into work on a voice the engine owns, found by index and generation.
 * Getters go through Read, which falls back to shared defaults, while setters and play calls go
 * through Acquire, which takes a new voice when the stored pair finds none. Stop, Pause and
 * UnPause check Live first and do nothing without a voice. The handle keeps no settings itself, so
 * a voice taken after the engine was replaced starts from defaults and its owner must set
 * everything again.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

float Clamped(float value, float lo, float hi) {
    // std::clamp would pass NaN through, since its comparisons are all false; here SetPitch(NaN)
    // stores 0.01 and SetVolume(NaN) stores 0.
    return std::isnan(value) ? lo : std::clamp(value, lo, hi);
}

}  // namespace

AudioVoice::~AudioVoice() {
    Release();
}

AudioVoice::AudioVoice(AudioVoice&& other) noexcept : index_(other.index_), generation_(other.generation_) {
    // Generation 0 marks the source as empty, so its destructor finds no live voice and leaves the
    // moved one playing.
    other.generation_ = 0;
}

AudioVoice& AudioVoice::operator=(AudioVoice&& other) noexcept {
    // Without this test a self-move would release the voice and then clear its own generation.
    if (this != &other) {
        Release();
        index_ = other.index_;
        generation_ = other.generation_;
        other.generation_ = 0;
    }
    return *this;
}

const detail::VoiceState* AudioVoice::Live() const {
    if (generation_ == 0 || !AudioEngine::exists()) return nullptr;
    return static_cast<const AudioEngine&>(AudioEngine::Get()).Find(index_, generation_);
}

const detail::VoiceState& AudioVoice::Read() const {
    // Static because callers, clip() among them, hand out references into it.
    static const detail::VoiceState defaults;
    const detail::VoiceState* v = Live();
    return v ? *v : defaults;
}

detail::VoiceState& AudioVoice::Acquire() {
    AudioEngine& engine = AudioEngine::Get();
    // Relies on Find matching no voice for generation 0, which is how a default-made handle
    // arrives here.
    if (detail::VoiceState* v = engine.Find(index_, generation_)) return *v;
    std::tie(index_, generation_) = engine.CreateVoice();
    return *engine.Find(index_, generation_);
}

void AudioVoice::Changed() {
    AudioEngine::Get().SettingsChanged(index_);
}

bool AudioVoice::hasVoice() const {
    return Live() != nullptr;
}

void AudioVoice::Release() {
    if (Live()) AudioEngine::Get().DestroyVoice(index_);
    generation_ = 0;
}

void AudioVoice::SetClip(std::shared_ptr<const AudioClip> clip) {
    detail::VoiceState& v = Acquire();
    // Compares pointers, not samples: setting the same clip object again leaves playback running,
    // while an equal sound in another object stops it.
    if (v.clip == clip) return;
    // Stop the old clip but leave one-shots playing.
    if (v.hardware >= 0) AudioEngine::Get().Unbind(index_);
    v.state = detail::VoicePlayState::Stopped;
    v.time = 0.0;
    v.clip = std::move(clip);
}

void AudioVoice::SetVolume(float volume) {
    Acquire().settings.volume = Clamped(volume, 0.0f, 1.0f);
    Changed();
}
void AudioVoice::SetPitch(float pitch) {
    Acquire().settings.pitch = Clamped(pitch, 0.01f, 10.0f);
    Changed();
}
void AudioVoice::SetLoop(bool loop) {
    Acquire().settings.loop = loop;
    Changed();
}
void AudioVoice::SetSpatialBlend(float blend) {
    Acquire().settings.spatialBlend = Clamped(blend, 0.0f, 1.0f);
    Changed();
}
void AudioVoice::SetMinDistance(float metres) {
    Acquire().settings.minDistance = Clamped(metres, 0.01f, 1e6f);
    Changed();
}
void AudioVoice::SetMaxDistance(float metres) {
    Acquire().settings.maxDistance = Clamped(metres, 0.01f, 1e6f);
    Changed();
}
void AudioVoice::SetRolloff(AudioRolloff rolloff) {
    Acquire().settings.rolloff = rolloff;
    Changed();
}
void AudioVoice::SetPosition(Vector3 position) {
    Acquire().settings.position = position;
    Changed();
}
void AudioVoice::SetGroup(MixerGroupId group) {
    if (!AudioEngine::Get().mixer().IsValid(group)) {
        Debug::LogWarning("audio: unknown mixer group {}; the voice plays through Master", group.index);
        group = AudioMixer::kMaster;
    }
    Acquire().settings.group = group;
    Changed();
}

const std::shared_ptr<const AudioClip>& AudioVoice::clip() const {
    return Read().clip;
}
float AudioVoice::volume() const {
    return Read().settings.volume;
}
float AudioVoice::pitch() const {
    return Read().settings.pitch;
}
bool AudioVoice::loop() const {
    return Read().settings.loop;
}
float AudioVoice::spatialBlend() const {
    return Read().settings.spatialBlend;
}
float AudioVoice::minDistance() const {
    return Read().settings.minDistance;
}
float AudioVoice::maxDistance() const {
    return Read().settings.maxDistance;
}
AudioRolloff AudioVoice::rolloff() const {
    return Read().settings.rolloff;
}
Vector3 AudioVoice::position() const {
    return Read().settings.position;
}
MixerGroupId AudioVoice::group() const {
    return Read().settings.group;
}

void AudioVoice::Play() {
    // Must come first: index_ names a voice of this engine only once Acquire has checked or
    // replaced it.
    Acquire();
    AudioEngine::Get().Play(index_);
}

void AudioVoice::Stop() {
    if (Live()) AudioEngine::Get().Stop(index_);
}

void AudioVoice::Pause() {
    if (Live()) AudioEngine::Get().Pause(index_);
}

void AudioVoice::UnPause() {
    if (Live()) AudioEngine::Get().UnPause(index_);
}

void AudioVoice::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    Acquire();
    AudioEngine::Get().PlayOneShot(index_, std::move(clip), volumeScale);
}

bool AudioVoice::isPlaying() const {
    return Read().state == detail::VoicePlayState::Playing;
}
bool AudioVoice::isPaused() const {
    return Read().state == detail::VoicePlayState::Paused;
}
bool AudioVoice::isVirtual() const {
    const detail::VoiceState& v = Read();
    // A negative hardware slot means none is bound; stopped and paused voices report false even
    // then.
    return v.state == detail::VoicePlayState::Playing && v.hardware < 0;
}

float AudioVoice::time() const {
    // Uses Live rather than Read because the clock needs an engine to ask, and a getter must not
    // make one.
    const detail::VoiceState* v = Live();
    return v ? static_cast<float>(AudioEngine::Get().CurrentTime(*v)) : 0.0f;
}

void AudioVoice::SetTime(float seconds) {
    Acquire();
    AudioEngine::Get().Seek(index_, seconds);
}

int AudioVoice::oneShotCount() const {
    return Live() ? AudioEngine::Get().CountOneShots(index_) : 0;
}

}  // namespace engine
