// OpenAL Soft backend. Distance attenuation is switched off in OpenAL (AL_NONE) because the engine
// computes each voice's gain itself, which is what lets the spatial blend mix flat and positional
// sound. OpenAL still pans: every source sits one metre from the listener in its direction, and the
// source radius (AL_EXT_SOURCE_RADIUS) spreads flat sound all around the listener.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/detail/AudioBackend.h"
#include "engine/log/Debug.h"

namespace engine::detail {

namespace {

const char* AlErrorText(ALenum e) {
    switch (e) {
        case AL_INVALID_NAME:
            return "invalid name";
        case AL_INVALID_ENUM:
            return "invalid enum";
        case AL_INVALID_VALUE:
            return "invalid value";
        case AL_INVALID_OPERATION:
            return "invalid operation";
        case AL_OUT_OF_MEMORY:
            return "out of memory";
        default:
            return "unknown error";
    }
}

// Slot n is sources_[n], and slotFrequency_, slotFrames_, applied_ and appliedValid_ are indexed
// the same way. Open sizes them once, so a slot number keeps its meaning for the backend's
// lifetime. Slots are not range-checked here: callers must pass 0 to voiceCount() - 1.
class OpenAlBackend final : public AudioBackend {
  public:
    // Teardown order matters: OpenAL refuses to delete a buffer that a source still holds, so the
    // sources go first, then the buffers, then the context, and the device last. Each handle is
    // tested because Open may have failed halfway.
    ~OpenAlBackend() override {
        if (context_) {
            for (ALuint s : sources_)
                alSourceStop(s);
            if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
            for (auto& [id, buffer] : buffers_)
                alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_) alcCloseDevice(device_);
    }

    // Meant to be called once on a fresh object. On failure it sets `error` and leaves whatever it
    // had opened in the members, where the destructor releases it.
    bool Open(const AudioSettings& settings, std::string& error) {
        kind_ = settings.backend;
        std::vector<ALCint> attributes;
        if (kind_ == AudioBackendKind::Loopback) {
            if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
                error = "OpenAL has no ALC_SOFT_loopback extension";
                return false;
            }
            // These are extension entry points, so they are looked up at run time instead of being
            // linked. All three are needed before a loopback device is of any use.
            loopbackOpen_ = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
                alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
            formatSupported_ = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
                alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
            render_ =
                reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
            if (!loopbackOpen_ || !formatSupported_ || !render_) {
                error = "OpenAL's loopback functions are missing";
                return false;
            }
            device_ = loopbackOpen_(nullptr);
            if (!device_) {
                error = "cannot open an OpenAL loopback device";
                return false;
            }
            // Any count other than 1 becomes stereo, so a request for 6 channels renders 2, and a
            // frequency of 4000 is raised to 8000. outputChannels() and outputFrequency() report
            // these adjusted values, not the requested ones.
            channels_ = settings.loopbackChannels == 1 ? 1 : 2;
            frequency_ = std::clamp(settings.loopbackFrequency, 8000, 192000);
            const ALCenum layout = channels_ == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT;
            if (!formatSupported_(device_, frequency_, layout, ALC_FLOAT_SOFT)) {
                error = fmt::format("OpenAL loopback cannot render {} float channels at {} Hz", channels_,
                                    frequency_);
                return false;
            }
            // A loopback device has no native output format, so the context has to be told the
            // layout, sample type and rate that Render will produce.
            attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, layout, ALC_FORMAT_TYPE_SOFT,
                                                 ALC_FLOAT_SOFT, ALC_FREQUENCY, frequency_});
        } else {
            device_ = alcOpenDevice(settings.deviceName.empty() ? nullptr : settings.deviceName.c_str());
            if (!device_) {
                error = settings.deviceName.empty()
                            ? std::string("cannot open the default OpenAL device")
                            : fmt::format("cannot open the OpenAL device '{}'", settings.deviceName);
                return false;
            }
        }
        // Zero is allowed and gives a working backend without hardware voices.
        const int wanted = std::clamp(settings.maxHardwareVoices, 0, 1024);
        // Predictable levels: no head-related filtering and no output limiter.
        attributes.insert(attributes.end(), {ALC_MONO_SOURCES, wanted, ALC_STEREO_SOURCES, 0, ALC_HRTF_SOFT,
                                             ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0});
        // The list is read as key and value pairs up to the closing 0, so new attributes must be
        // inserted before that terminator.
        context_ = alcCreateContext(device_, attributes.data());
        if (!context_ || !alcMakeContextCurrent(context_)) {
            error = "cannot create an OpenAL context";
            return false;
        }
        alDistanceModel(AL_NONE);
        // al* extension queries and function lookups act on the current context, so they have to
        // follow alcMakeContextCurrent.
        hasRadius_ = alIsExtensionPresent("AL_EXT_SOURCE_RADIUS");
        if (alIsExtensionPresent("AL_SOFT_deferred_updates")) {
            deferUpdates_ = reinterpret_cast<LPALDEFERUPDATESSOFT>(alGetProcAddress("alDeferUpdatesSOFT"));
            processUpdates_ =
                reinterpret_cast<LPALPROCESSUPDATESSOFT>(alGetProcAddress("alProcessUpdatesSOFT"));
        }
        // Drops any older error, so the first check in the loop sees what alGenSources itself did.
        alGetError();
        // Sources are created one at a time so that a device with fewer than requested still gives
        // what it has: if 64 are wanted and the 33rd fails, voiceCount() is 32.
        for (int i = 0; i < wanted; ++i) {
            ALuint source = 0;
            alGenSources(1, &source);
            if (alGetError() != AL_NO_ERROR) break;
            // The default maximum is 1, which would cut off any voice gain above it.
            alSourcef(source, AL_MAX_GAIN, 16.0f);
            alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
            sources_.push_back(source);
        }
        // Starts at 1, not 0, because Poll divides by it.
        slotFrequency_.assign(sources_.size(), 1);
        slotFrames_.assign(sources_.size(), 0);
        applied_.assign(sources_.size(), HardwareVoiceParams{});
        appliedValid_.assign(sources_.size(), false);
        return true;
    }

    AudioBackendKind kind() const override { return kind_; }
    int voiceCount() const override { return static_cast<int>(sources_.size()); }

    // Returns false when the clip cannot be uploaded or the source refuses to play. `time` is in
    // seconds from the start of the clip.
    bool Start(int slot, const AudioClip& clip, double time, const HardwareVoiceParams& params) override {
        const ALuint buffer = BufferFor(clip);
        if (!buffer) return false;
        const ALuint source = sources_[static_cast<size_t>(slot)];
        // OpenAL holds the first error until it is read. Clearing it here lets the single check
        // after alSourcePlay answer for the whole sequence.
        alGetError();
        // A playing or paused source rejects a new buffer, so the slot's previous sound has to be
        // stopped first.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        // Makes Apply send the full set of parameters instead of the differences from the slot's
        // previous voice.
        appliedValid_[static_cast<size_t>(slot)] = false;
        Apply(slot, params);
        // Must precede SampleOffset, which converts with the slot's rate. With a stale 22050 left
        // from the last clip, one second into a 44100 Hz clip would land at half a second.
        slotFrequency_[static_cast<size_t>(slot)] = clip.frequency();
        slotFrames_[static_cast<size_t>(slot)] = clip.samples();
        alSourcei(source, AL_SAMPLE_OFFSET, SampleOffset(slot, time, clip.samples()));
        alSourcePlay(source);
        if (const ALenum e = alGetError(); e != AL_NO_ERROR) {
            ReportOnce(fmt::format("cannot start '{}' on a hardware voice: {}", clip.name(), AlErrorText(e)));
            // Detaches the buffer so the failed slot does not keep ReleaseClip from deleting it.
            alSourcei(source, AL_BUFFER, 0);
            return false;
        }
        return true;
    }

    // Only what changed goes to OpenAL: each call takes the context lock and queues a mixer update.
    void Apply(int slot, const HardwareVoiceParams& p) override {
        const ALuint source = sources_[static_cast<size_t>(slot)];
        HardwareVoiceParams& last = applied_[static_cast<size_t>(slot)];
        const bool all = !appliedValid_[static_cast<size_t>(slot)];
        if (all || p.gain != last.gain) alSourcef(source, AL_GAIN, p.gain);
        if (all || p.pitch != last.pitch) alSourcef(source, AL_PITCH, p.pitch);
        if (all || p.loop != last.loop) alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
        if (all || p.direction[0] != last.direction[0] || p.direction[1] != last.direction[1] ||
            p.direction[2] != last.direction[2])
            alSource3f(source, AL_POSITION, p.direction[0], p.direction[1], p.direction[2]);
        // Without the extension AL_SOURCE_RADIUS is an unknown enum and setting it would raise an
        // error.
        if (hasRadius_ && (all || p.spreadRadius != last.spreadRadius))
            alSourcef(source, AL_SOURCE_RADIUS, p.spreadRadius);
        last = p;
        appliedValid_[static_cast<size_t>(slot)] = true;
    }

    // Uses the rate and length that Start recorded for the slot, so the clip itself is not needed.
    void Seek(int slot, double time) override {
        const ALuint source = sources_[static_cast<size_t>(slot)];
        alSourcei(source, AL_SAMPLE_OFFSET, SampleOffset(slot, time, slotFrames_[static_cast<size_t>(slot)]));
    }

    // Detaching the buffer matters as much as stopping: a stopped source still holds its buffer,
    // and OpenAL will not delete a buffer in use.
    void Stop(int slot) override {
        const ALuint source = sources_[static_cast<size_t>(slot)];
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }

    // Returns false once the source has stopped, whether the clip ran out or Stop was called, and
    // leaves `time` untouched. Otherwise `time` is the position in seconds: offset 22050 at 44100
    // Hz gives 0.5.
    bool Poll(int slot, double& time) override {
        const ALuint source = sources_[static_cast<size_t>(slot)];
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING && state != AL_PAUSED) return false;
        ALint offset = 0;
        alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
        time = static_cast<double>(offset) / slotFrequency_[static_cast<size_t>(slot)];
        return true;
    }

    void SetListenerGain(float gain) override { alListenerf(AL_GAIN, gain); }

    // Source changes made before the matching EndChanges reach the mixer together. Both pointers
    // are tested in both methods, so updates are not deferred without a way to resume them.
    void BeginChanges() override {
        if (deferUpdates_ && processUpdates_) deferUpdates_();
    }
    void EndChanges() override {
        if (deferUpdates_ && processUpdates_) processUpdates_();
    }

    // An id without a buffer is ignored, as for a clip that was never uploaded. Voices playing the
    // clip must be stopped first, because an attached buffer cannot be deleted.
    void ReleaseClip(std::uint32_t clipId) override {
        auto it = buffers_.find(clipId);
        if (it == buffers_.end()) return;
        alDeleteBuffers(1, &it->second);
        buffers_.erase(it);
    }

    // `frames` counts samples per channel, so 512 stereo frames need room for 1024 floats. A false
    // return leaves `out` unwritten.
    bool Render(std::span<float> out, int frames) override {
        if (kind_ != AudioBackendKind::Loopback || frames <= 0 ||
            out.size() < static_cast<size_t>(frames) * static_cast<size_t>(channels_))
            return false;
        render_(device_, out.data(), frames);
        return true;
    }
    int outputChannels() const override { return kind_ == AudioBackendKind::Loopback ? channels_ : 0; }
    int outputFrequency() const override { return kind_ == AudioBackendKind::Loopback ? frequency_ : 0; }

  private:
    // Keeps the offset inside the clip, since OpenAL rejects one past the end: 2 seconds into a
    // 44100-frame clip at 44100 Hz gives 88200, clamped to 44099. The inner max keeps the upper
    // bound at 0 for an empty clip.
    ALint SampleOffset(int slot, double time, int frames) const {
        const double offset = time * slotFrequency_[static_cast<size_t>(slot)];
        return static_cast<ALint>(std::clamp(offset, 0.0, static_cast<double>(std::max(frames - 1, 0))));
    }

    // Uploads a clip on first use and shares the buffer between slots by clip id. 0 means failure;
    // it is not cached, so a later Start tries again.
    ALuint BufferFor(const AudioClip& clip) {
        if (auto it = buffers_.find(clip.id()); it != buffers_.end()) return it->second;
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        const auto data = clip.data();
        alBufferData(buffer, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                     static_cast<ALsizei>(data.size_bytes()), clip.frequency());
        if (const ALenum e = alGetError(); e != AL_NO_ERROR) {
            ReportOnce(fmt::format("cannot upload clip '{}': {}", clip.name(), AlErrorText(e)));
            if (buffer) alDeleteBuffers(1, &buffer);
            return 0;
        }
        buffers_.emplace(clip.id(), buffer);
        return buffer;
    }

    // Device trouble would otherwise repeat every frame; one line tells the story.
    void ReportOnce(const std::string& message) {
        // One flag covers upload and start failures for the backend's lifetime, so a later failure
        // of a different kind is silent too.
        if (reported_) return;
        reported_ = true;
        Debug::LogWarning("audio: {}; the voice stays virtual", message);
    }

    AudioBackendKind kind_ = AudioBackendKind::OpenAL;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    LPALCLOOPBACKOPENDEVICESOFT loopbackOpen_ = nullptr;
    LPALCISRENDERFORMATSUPPORTEDSOFT formatSupported_ = nullptr;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
    LPALDEFERUPDATESSOFT deferUpdates_ = nullptr;
    LPALPROCESSUPDATESSOFT processUpdates_ = nullptr;
    int channels_ = 0;
    int frequency_ = 0;
    bool hasRadius_ = false;
    bool reported_ = false;
    std::vector<ALuint> sources_;
    std::vector<int> slotFrequency_;
    std::vector<int> slotFrames_;
    std::vector<HardwareVoiceParams> applied_;
    std::vector<bool> appliedValid_;
    // Clip id to uploaded buffer. The backend owns the buffers until ReleaseClip or the destructor
    // deletes them.
    std::unordered_map<std::uint32_t, ALuint> buffers_;
};

}  // namespace

// Returns null with `error` set on failure; the half-opened backend is destroyed on the way out,
// which closes its device.
std::unique_ptr<AudioBackend> CreateOpenAlBackend(const AudioSettings& settings, std::string& error) {
    auto backend = std::make_unique<OpenAlBackend>();
    if (!backend->Open(settings, error)) return nullptr;
    return backend;
}

}  // namespace engine::detail
