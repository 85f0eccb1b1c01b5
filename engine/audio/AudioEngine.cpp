/*
 * Keeps a pool of logical voices and lends the backend's few hardware voices to the loudest of
 * them. AudioVoice handles create and control voices by slot index; Bind starts a voice on a free
 * hardware slot and Unbind saves its position and gives the slot back. A playing voice without a
 * slot is virtual: Update moves its clock by hand until it wins a slot or ends. Gains and
 * directions are derived afresh from voice, mixer and listener state whenever they are pushed to
 * the backend.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRolloff.h"
#include "engine/audio/detail/AudioBackend.h"
#include "engine/log/Debug.h"

namespace engine {

using detail::kNoVoice;
using detail::VoicePlayState;
using detail::VoiceState;

namespace {

// The owner destroys the engine at exit; g_engine is a plain pointer so that clips and handles
// destroyed after it can still ask whether an engine exists.
std::unique_ptr<AudioEngine> g_owner;
AudioEngine* g_engine = nullptr;
// Outlives the engine, so a handle from a replaced engine does not match a voice that takes the
// same slot in the new one.
std::uint32_t g_generation = 0;

// A voice that already holds a hardware voice keeps it against rivals up to this much louder.
constexpr float kBoundBonus = 1.25f;

}  // namespace

void detail::ReleaseClipBuffer(std::uint32_t clipId) {
    if (g_engine) g_engine->backend_->ReleaseClip(clipId);
}

AudioEngine& AudioEngine::Get() {
    if (!g_engine) Init(AudioSettings{});
    return *g_engine;
}

// The old engine goes first, so two backends never exist side by side. A failed open leaves
// `backend` null, just like asking for Null, and both then get the Null backend.
AudioEngine& AudioEngine::Init(const AudioSettings& settings) {
    Shutdown();
    std::unique_ptr<detail::AudioBackend> backend;
    if (settings.backend != AudioBackendKind::Null) {
        std::string error;
        backend = detail::CreateOpenAlBackend(settings, error);
        if (!backend) Debug::LogWarning("audio: {}; running without sound (Null backend)", error);
    }
    if (!backend) backend = detail::CreateNullBackend();
    Debug::Log("audio: {} backend with {} hardware voices", ToString(backend->kind()), backend->voiceCount());
    g_owner.reset(new AudioEngine(std::move(backend)));
    g_engine = g_owner.get();
    return *g_engine;
}

// The destructor clears g_engine, so exists() turns false here as well.
void AudioEngine::Shutdown() {
    g_owner.reset();
}

bool AudioEngine::exists() {
    return g_engine != nullptr;
}

// Slots are pushed in descending order because they are taken from the back: with 4 slots the list
// is 3, 2, 1, 0 and slot 0 is used first.
AudioEngine::AudioEngine(std::unique_ptr<detail::AudioBackend> backend) : backend_(std::move(backend)) {
    const int slots = backend_->voiceCount();
    hardwareOwner_.assign(static_cast<size_t>(slots), kNoVoice);
    for (int i = slots - 1; i >= 0; --i)
        freeHardware_.push_back(i);
    appliedMixerVersion_ = mixer_.version();
}

AudioEngine::~AudioEngine() {
    if (g_engine == this) g_engine = nullptr;
    // Clips released here must not call back into a half-destroyed engine; the backend frees every
    // device buffer itself.
    voices_.clear();
    backend_.reset();
}

// Skips 0 when the counter wraps, since generation 0 marks a free slot.
std::uint32_t AudioEngine::NextGeneration() {
    if (++g_generation == 0) ++g_generation;
    return g_generation;
}

AudioBackendKind AudioEngine::backend() const {
    return backend_->kind();
}
int AudioEngine::hardwareVoiceCount() const {
    return static_cast<int>(hardwareOwner_.size());
}
int AudioEngine::outputChannels() const {
    return backend_->outputChannels();
}
int AudioEngine::outputFrequency() const {
    return backend_->outputFrequency();
}

int AudioEngine::playingVoiceCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const VoiceState& v) {
        return v.generation != 0 && v.state == VoicePlayState::Playing;
    }));
}

int AudioEngine::virtualVoiceCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const VoiceState& v) {
        return v.generation != 0 && v.state == VoicePlayState::Playing && v.hardware < 0;
    }));
}

// ---- voice slots

std::pair<std::uint32_t, std::uint32_t> AudioEngine::CreateVoice() {
    // Reuses the slot freed last, or grows the pool. Growing can move every VoiceState, so
    // references into voices_ must be taken again after this call.
    std::uint32_t index;
    if (!freeVoices_.empty()) {
        index = freeVoices_.back();
        freeVoices_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(voices_.size());
        voices_.emplace_back();
        // Grown together with the pool, so Update never allocates.
        freeVoices_.reserve(voices_.capacity());
        ranked_.reserve(voices_.capacity());
    }
    VoiceState& v = voices_[index];
    v = VoiceState{};
    v.generation = NextGeneration();
    ++liveVoices_;
    return {index, v.generation};
}

// One-shots go first because they read their owner's settings through its index. Each nested call
// unlinks the list head from the owner, which is what ends the loop.
void AudioEngine::DestroyVoice(std::uint32_t index) {
    VoiceState& v = voices_[index];
    if (v.generation == 0) return;
    while (v.firstOneShot != kNoVoice)
        DestroyVoice(v.firstOneShot);
    if (v.hardware >= 0) Unbind(index);
    // Unlinks the one-shot from its owner's doubly linked list; without a predecessor it was the
    // head, so the owner's firstOneShot moves on instead.
    if (v.oneShot) {
        if (v.prev != kNoVoice)
            voices_[v.prev].next = v.next;
        else
            voices_[v.owner].firstOneShot = v.next;
        if (v.next != kNoVoice) voices_[v.next].prev = v.prev;
    }
    // Clearing the generation makes the handles to this voice stale before the slot is reused.
    v = VoiceState{};
    freeVoices_.push_back(index);
    --liveVoices_;
}

// Returns null for a stale handle: a reused slot carries a newer generation than the handle
// remembers. The pointer holds only until the pool next grows.
VoiceState* AudioEngine::Find(std::uint32_t index, std::uint32_t generation) {
    if (generation == 0 || index >= voices_.size() || voices_[index].generation != generation) return nullptr;
    return &voices_[index];
}

const VoiceState* AudioEngine::Find(std::uint32_t index, std::uint32_t generation) const {
    return const_cast<AudioEngine*>(this)->Find(index, generation);
}

int AudioEngine::CountOneShots(std::uint32_t owner) const {
    int n = 0;
    for (std::uint32_t i = voices_[owner].firstOneShot; i != kNoVoice; i = voices_[i].next)
        ++n;
    return n;
}

// ---- play state

void AudioEngine::Play(std::uint32_t index) {
    // A stopped voice starts from its stored time, so a Seek to 2 s before Play is honoured; a
    // playing or paused one starts over at 0. Unbind must come before the time is reset, because
    // it writes the device position into v.time. If Bind fails, the voice still plays as a virtual
    // one.
    VoiceState& v = voices_[index];
    if (!v.clip) return;
    const bool restart = v.state != VoicePlayState::Stopped;
    if (v.hardware >= 0) Unbind(index);
    if (restart || v.time >= v.clip->length()) v.time = 0.0;
    v.state = VoicePlayState::Playing;
    Bind(index);
}

void AudioEngine::Stop(std::uint32_t index) {
    // The one-shots are destroyed, not just stopped. The time is zeroed last, since Unbind stores
    // the device position in it.
    VoiceState& v = voices_[index];
    while (v.firstOneShot != kNoVoice)
        DestroyVoice(v.firstOneShot);
    if (v.hardware >= 0) Unbind(index);
    v.state = VoicePlayState::Stopped;
    v.time = 0.0;
}

void AudioEngine::Pause(std::uint32_t index) {
    // Walks the one-shots before looking at the voice's own state, so they pause even when the
    // owner itself is stopped. Unbind saves the position that UnPause resumes from and frees the
    // hardware voice for others meanwhile.
    VoiceState& v = voices_[index];
    for (std::uint32_t i = v.firstOneShot; i != kNoVoice; i = voices_[i].next)
        Pause(i);
    if (v.state != VoicePlayState::Playing) return;
    if (v.hardware >= 0) Unbind(index);
    v.state = VoicePlayState::Paused;
}

void AudioEngine::UnPause(std::uint32_t index) {
    VoiceState& v = voices_[index];
    for (std::uint32_t i = v.firstOneShot; i != kNoVoice; i = voices_[i].next)
        UnPause(i);
    if (v.state != VoicePlayState::Paused) return;
    v.state = VoicePlayState::Playing;
    Bind(index);
}

void AudioEngine::PlayOneShot(std::uint32_t owner, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("audio: PlayOneShot called without a clip");
        return;
    }
    const auto [index, generation] = CreateVoice();
    VoiceState& shot = voices_[index];
    // Both references are taken after CreateVoice, which may have moved the pool.
    VoiceState& o = voices_[owner];
    shot.clip = std::move(clip);
    shot.oneShot = true;
    shot.volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    shot.owner = owner;
    // The new shot becomes the head of the owner's list, so its prev keeps the default.
    shot.next = o.firstOneShot;
    if (o.firstOneShot != kNoVoice) voices_[o.firstOneShot].prev = index;
    o.firstOneShot = index;
    shot.state = VoicePlayState::Playing;
    Bind(index);
}

void AudioEngine::Seek(std::uint32_t index, double time) {
    // The time is held to the last frame at most: a 1 s clip at 100 Hz clamps to 0.99 s. At the
    // full length, Play would take the voice as finished and start it from 0.
    VoiceState& v = voices_[index];
    if (!v.clip) return;
    const double length = v.clip->length();
    const double lastFrame = std::max(0.0, length - 1.0 / v.clip->frequency());
    v.time = std::isnan(time) ? 0.0 : std::clamp(time, 0.0, lastFrame);
    if (v.hardware >= 0) backend_->Seek(v.hardware, v.time);
}

double AudioEngine::CurrentTime(const VoiceState& v) const {
    // The device position is preferred; the stored time serves virtual voices and hardware voices
    // whose Poll reports they have ended.
    double t = v.time;
    if (v.hardware >= 0 && backend_->Poll(v.hardware, t)) return t;
    return v.time;
}

void AudioEngine::Finish(std::uint32_t index) {
    VoiceState& v = voices_[index];
    if (v.oneShot) {
        DestroyVoice(index);
        return;
    }
    if (v.hardware >= 0) Unbind(index);
    v.state = VoicePlayState::Stopped;
    v.time = 0.0;
}

// ---- gains and hardware voices

const detail::VoiceSettings& AudioEngine::EffectiveSettings(const VoiceState& v) const {
    // A one-shot borrows its owner's settings live, so moving or fading the owner also affects
    // shots already playing. Only volumeScale is its own.
    return v.oneShot ? voices_[v.owner].settings : v.settings;
}

// The linear gain, used both for ranking and as the output gain. Volume 0.8, scale 0.5 and a group
// gain of 0.5 give 0.2, before any distance attenuation.
float AudioEngine::Audibility(const VoiceState& v) const {
    const detail::VoiceSettings& s = EffectiveSettings(v);
    float gain = s.volume * (v.oneShot ? v.volumeScale : 1.0f) * mixer_.EffectiveGain(s.group);
    if (s.spatialBlend > 0.0f) {
        const float distance = Vector3::Distance(s.position, listenerPosition_);
        gain *= SpatialBlendGain(s.spatialBlend,
                                 DistanceAttenuation(s.rolloff, distance, s.minDistance, s.maxDistance));
    }
    return gain;
}

void AudioEngine::ComputeParams(const VoiceState& v, detail::HardwareVoiceParams& out) const {
    const detail::VoiceSettings& s = EffectiveSettings(v);
    out.gain = Audibility(v);
    out.pitch = s.pitch;
    out.loop = !v.oneShot && s.loop;
    // Projects the offset onto the listener's axes, giving the direction relative to the head.
    const Vector3 offset = s.position - listenerPosition_;
    const Vector3 local{Vector3::Dot(offset, listenerRight_), Vector3::Dot(offset, listenerUp_),
                        Vector3::Dot(offset, listenerForward_)};
    const float distance = local.magnitude();
    // A blend of 0 surrounds the listener (2π), 0.5 covers half the sphere (π), and 1 is a point
    // (0).
    float spread = 2.0f * std::numbers::pi_v<float> * (1.0f - s.spatialBlend);
    if (distance > 1e-4f) {
        // OpenAL looks down -z; our forward is +z.
        out.direction[0] = local.x / distance;
        out.direction[1] = local.y / distance;
        out.direction[2] = -local.z / distance;
    } else {
        out.direction[0] = 0.0f;
        out.direction[1] = 0.0f;
        out.direction[2] = -1.0f;
        spread = 2.0f * std::numbers::pi_v<float>;  // a sound at the listener's head is all around
    }
    // A source one metre away with radius r spreads over 2·asin(r) up to half the sphere, and over
    // 2π − π/r beyond that (OpenAL Soft's rule); invert it for the spread we want.
    constexpr float pi = std::numbers::pi_v<float>;
    // A blend of 0.5 gives spread π and radius sin(π/2) = 1; a blend of 0.25 gives 1.5π and radius
    // π / 0.5π = 2. Both formulas yield 1 at π, so the radius has no jump. The inner floor avoids
    // dividing by zero at 2π, and the outer limit caps the radius at 1e4.
    if (spread <= 0.0f)
        out.spreadRadius = 0.0f;
    else if (spread <= pi)
        out.spreadRadius = std::sin(spread * 0.5f);
    else
        out.spreadRadius = std::min(pi / std::max(2.0f * pi - spread, 1e-4f), 1e4f);
}

// The slot leaves the free list only after Start succeeds, so a failure changes nothing and the
// voice stays virtual. The voice must have a clip and no hardware voice yet.
bool AudioEngine::Bind(std::uint32_t index) {
    if (freeHardware_.empty()) return false;
    VoiceState& v = voices_[index];
    const int slot = freeHardware_.back();
    detail::HardwareVoiceParams params;
    ComputeParams(v, params);
    if (!backend_->Start(slot, *v.clip, v.time, params)) return false;
    freeHardware_.pop_back();
    hardwareOwner_[static_cast<size_t>(slot)] = index;
    v.hardware = slot;
    return true;
}

// Needs a bound voice, as v.hardware is used as an index. The position is polled before Stop, so
// the voice can carry on from there, virtual or on another slot.
void AudioEngine::Unbind(std::uint32_t index) {
    VoiceState& v = voices_[index];
    double t = v.time;
    if (backend_->Poll(v.hardware, t)) v.time = t;
    backend_->Stop(v.hardware);
    hardwareOwner_[static_cast<size_t>(v.hardware)] = kNoVoice;
    freeHardware_.push_back(v.hardware);
    v.hardware = -1;
}

// Virtual voices are skipped: Bind computes their parameters when they get a slot.
void AudioEngine::SettingsChanged(std::uint32_t index) {
    detail::HardwareVoiceParams params;
    const VoiceState& v = voices_[index];
    if (v.hardware >= 0) {
        ComputeParams(v, params);
        backend_->Apply(v.hardware, params);
    }
    for (std::uint32_t i = v.firstOneShot; i != kNoVoice; i = voices_[i].next) {
        if (voices_[i].hardware < 0) continue;
        ComputeParams(voices_[i], params);
        backend_->Apply(voices_[i].hardware, params);
    }
}

void AudioEngine::AssignHardware() {
    const size_t slots = hardwareOwner_.size();
    if (slots == 0) return;
    ranked_.clear();
    for (std::uint32_t i = 0; i < voices_.size(); ++i) {
        VoiceState& v = voices_[i];
        if (v.generation == 0 || v.state != VoicePlayState::Playing) continue;
        float a = Audibility(v);
        // A bound voice at 0.50 ranks as 0.625 and so holds its slot against a rival at 0.60. The
        // small constant lets a silent bound voice beat a silent unbound one, where the factor
        // alone would leave a tie.
        if (v.hardware >= 0) a = a * kBoundBonus + 1e-6f;
        ranked_.emplace_back(a, i);
    }
    if (ranked_.size() > slots) {
        // Ties go to the lower index, so equally loud voices are picked the same way each frame.
        const auto louder = [](const auto& a, const auto& b) {
            return a.first > b.first || (a.first == b.first && a.second < b.second);
        };
        // Only the split matters, not the order within it: the loudest `slots` entries end up in
        // front without a full sort.
        std::nth_element(ranked_.begin(), ranked_.begin() + static_cast<std::ptrdiff_t>(slots), ranked_.end(),
                         louder);
        // Losers must let go before the winners bind, because Bind fails when no slot is free.
        for (size_t k = slots; k < ranked_.size(); ++k) {
            if (voices_[ranked_[k].second].hardware >= 0) Unbind(ranked_[k].second);
        }
    }
    const size_t winners = std::min(slots, ranked_.size());
    for (size_t k = 0; k < winners; ++k) {
        const std::uint32_t i = ranked_[k].second;
        if (voices_[i].hardware < 0) Bind(i);
    }
}

void AudioEngine::ApplyAllHardware() {
    // Records what is about to be pushed, so a Render after Update pushes again only if the
    // listener or mixer has changed since.
    listenerChanged_ = false;
    appliedMixerVersion_ = mixer_.version();
    detail::HardwareVoiceParams params;
    backend_->BeginChanges();
    for (size_t slot = 0; slot < hardwareOwner_.size(); ++slot) {
        const std::uint32_t owner = hardwareOwner_[slot];
        if (owner == kNoVoice) continue;
        ComputeParams(voices_[owner], params);
        backend_->Apply(static_cast<int>(slot), params);
    }
    backend_->EndChanges();
}

void AudioEngine::ApplyPendingChanges() {
    if (!listenerChanged_ && appliedMixerVersion_ == mixer_.version()) return;
    ApplyAllHardware();
}

// ---- frame

void AudioEngine::Update(float realDeltaSeconds) {
    const double dt = realDeltaSeconds > 0.0f ? realDeltaSeconds : 0.0;  // also rejects NaN
    // Walks by index because Finish may destroy one-shots along the way; that empties slots but
    // never shrinks the pool.
    for (std::uint32_t i = 0; i < voices_.size(); ++i) {
        VoiceState& v = voices_[i];
        if (v.generation == 0 || v.state != VoicePlayState::Playing) continue;
        if (v.hardware >= 0) {
            double t = v.time;
            // A failed Poll means the device has played the voice to its end.
            if (backend_->Poll(v.hardware, t))
                v.time = t;
            else
                Finish(i);
            continue;
        }
        const detail::VoiceSettings& s = EffectiveSettings(v);
        const double length = v.clip->length();
        // A virtual voice advances by real time and pitch: 0.02 s at pitch 1.5 moves it 0.03 s. A
        // looping voice that reaches 5.2 s in a 5 s clip wraps to 0.2 s.
        v.time += dt * s.pitch;
        if (v.time < length) continue;
        if (!v.oneShot && s.loop && length > 0.0)
            v.time = std::fmod(v.time, length);
        else
            Finish(i);
    }
    // Runs after the loop so slots freed by finished voices find new owners in the same frame.
    AssignHardware();
    ApplyAllHardware();
}

bool AudioEngine::Render(std::span<float> out, int frames) {
    ApplyPendingChanges();
    return backend_->Render(out, frames);
}

// ---- listener

void AudioEngine::SetListener(Vector3 position, Vector3 forward, Vector3 up) {
    listenerPosition_ = position;
    Vector3 f = forward.normalized();
    // A zero forward stays zero when normalized and would give no axes at all, so +z stands in.
    if (f.sqrMagnitude() == 0.0f) f = Vector3::forward();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f) {
        // up is parallel to forward: any right-angle will do.
        r = Vector3::Cross(std::abs(f.y) < 0.9f ? Vector3::up() : Vector3::forward(), f).normalized();
    }
    listenerForward_ = f;
    listenerRight_ = r;
    // Up is rebuilt from the other two axes, so it is perpendicular to them even when the given
    // one was tilted.
    listenerUp_ = Vector3::Cross(f, r);
    listenerChanged_ = true;
}

void AudioEngine::SetListener(Vector3 position, Quaternion rotation) {
    SetListener(position, rotation * Vector3::forward(), rotation * Vector3::up());
}

// Unlike the pose, the volume goes to the backend at once. NaN mutes, as std::clamp would let it
// through.
void AudioEngine::SetListenerVolume(float volume) {
    listenerVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    backend_->SetListenerGain(listenerVolume_);
}

void AudioEngine::Reset() {
    // Destroying an owner also empties its one-shots' slots, perhaps further on, hence the
    // generation check for each slot.
    for (std::uint32_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].generation != 0) DestroyVoice(i);
    mixer_.Reset();
    SetListener(Vector3::zero(), Vector3::forward(), Vector3::up());
    SetListenerVolume(1.0f);
}

}  // namespace engine
