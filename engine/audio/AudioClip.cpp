/*
 * Turns sound files, encoded bytes or ready-made samples into shared clips. Load reads a file and
 * passes its bytes to FromMemory, which picks a decoder by the leading bytes. Decoded sound and
 * samples made in code both end in FromSamples, the one place that checks the format and
 * constructs a clip. Each clip takes an id from a global counter, and its destructor passes that
 * id on so that the audio engine's backend can release what it holds for the clip.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/audio/detail/ClipBuffer.h"
#include "engine/audio/detail/DecodedSound.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

// Atomic, so clips made on different threads still draw different ids.
std::atomic<std::uint32_t> g_nextClipId{1};

std::shared_ptr<AudioClip> Fail(const std::string& message, std::string* error) {
    Debug::LogError("audio clip: {}", message);
    if (error) *error = message;
    return nullptr;
}

// The size test runs first, so a 3-byte input fails against "RIFF" without memcmp reading past its
// end.
bool StartsWith(std::span<const std::uint8_t> bytes, const char* magic) {
    const size_t n = std::strlen(magic);
    return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> data)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      data_(std::move(data)),
      id_(g_nextClipId.fetch_add(1)) {}

// A clip may outlive the engine: ReleaseClipBuffer does nothing when no engine exists.
AudioClip::~AudioClip() {
    detail::ReleaseClipBuffer(id_);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(path + ": cannot open the file", error);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return Fail(path + ": cannot read the file", error);
    return FromMemory(bytes, path, error);
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::span<const std::uint8_t> bytes, std::string name,
                                                 std::string* error) {
    detail::DecodedSound sound;
    std::string reason;
    bool ok = false;
    if (bytes.empty()) {
        reason = "the file is empty";
    } else if (StartsWith(bytes, "RIFF") || StartsWith(bytes, "RIFX")) {
        ok = detail::DecodeWav(bytes, sound, reason);
    } else if (StartsWith(bytes, "OggS")) {
        ok = detail::DecodeOggVorbis(bytes, sound, reason);
    } else {
        reason = "neither a WAV ('RIFF') nor an Ogg Vorbis ('OggS') file";
    }
    if (!ok) return Fail(name + ": " + reason, error);
    return FromSamples(std::move(name), sound.channels, sound.frequency, std::move(sound.samples), error);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int channels, int frequency,
                                                  std::vector<std::int16_t> interleaved, std::string* error) {
    // Must come before the modulo below, which would divide by zero for 0 channels.
    if (channels != 1 && channels != 2)
        return Fail(name + ": " + std::to_string(channels) + " channels (a clip has 1 or 2)", error);
    if (frequency <= 0) return Fail(name + ": sample rate must be positive", error);
    // A stereo clip with 5 samples is refused: 5 % 2 leaves half a frame.
    if (interleaved.empty() || interleaved.size() % static_cast<size_t>(channels) != 0)
        return Fail(name + ": sample count must be a positive multiple of the channel count", error);
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), channels, frequency, std::move(interleaved)));
}

}  // namespace engine
