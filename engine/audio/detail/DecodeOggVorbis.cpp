// Ogg Vorbis decoding through stb_vorbis (the implementation is in Debian's libstb).
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <fmt/format.h>

#include <climits>
#include <memory>

#include "engine/audio/detail/DecodedSound.h"

namespace engine::detail {

namespace {

// Each text is a predicate that completes "Ogg Vorbis file ...", as in "Ogg Vorbis file is
// truncated (decoder error ...)", so a new case should read the same way.
const char* VorbisErrorText(int code) {
    switch (code) {
        case VORBIS_outofmem:
            return "out of memory";
        case VORBIS_feature_not_supported:
            return "uses a feature the decoder does not support (floor 0)";
        case VORBIS_too_many_channels:
            return "has too many channels";
        case VORBIS_unexpected_eof:
            return "is truncated";
        case VORBIS_invalid_setup:
            return "has an invalid Vorbis setup header";
        case VORBIS_invalid_stream:
            return "has an invalid Vorbis stream";
        case VORBIS_missing_capture_pattern:
            return "is not an Ogg stream (no 'OggS' page)";
        case VORBIS_invalid_stream_structure_version:
            return "has an unknown Ogg version";
        case VORBIS_invalid_first_page:
            return "has an invalid first Ogg page";
        case VORBIS_bad_packet_type:
            return "does not hold Vorbis audio";
        default:
            return "cannot be decoded";
    }
}

struct VorbisCloser {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

}  // namespace

bool DecodeOggVorbis(std::span<const std::uint8_t> bytes, DecodedSound& out, std::string& error) {
    // stb_vorbis takes the length as an int; a larger size would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = "Ogg file is too large";
        return false;
    }
    int code = 0;
    std::unique_ptr<stb_vorbis, VorbisCloser> vorbis(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr));
    if (!vorbis) {
        error = fmt::format("Ogg Vorbis file {} (decoder error {})", VorbisErrorText(code), code);
        return false;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (info.channels <= 0 || info.sample_rate == 0) {
        error = "Ogg Vorbis file has no channels or no sample rate";
        return false;
    }
    // Mono stays mono; for anything wider the decoder is asked for two channels, so a six-channel
    // file comes out as stereo.
    const int channels = info.channels >= 2 ? 2 : 1;
    std::vector<std::int16_t> samples;
    // Only a capacity hint to avoid regrowth: three seconds of stereo at 44100 Hz reserves 264600
    // values. The loop below decides the real length.
    samples.reserve(static_cast<size_t>(stb_vorbis_stream_length_in_samples(vorbis.get())) *
                    static_cast<size_t>(channels));
    std::int16_t chunk[4096];
    for (;;) {
        // The last argument counts shorts, not frames, so stereo yields at most 2048 frames per
        // call. The result is frames per channel, hence the multiplication when appending: 2048
        // stereo frames add 4096 values.
        const int frames = stb_vorbis_get_samples_short_interleaved(vorbis.get(), channels, chunk, 4096);
        if (frames <= 0) break;
        samples.insert(samples.end(), chunk, chunk + frames * channels);
    }
    // A result of zero frames ends the loop for both a finished and a broken stream, so the error
    // code tells them apart. Running out of data counts as a normal end.
    const int finalError = stb_vorbis_get_error(vorbis.get());
    if (finalError != VORBIS__no_error && finalError != VORBIS_need_more_data) {
        error = fmt::format("Ogg Vorbis file {} (decoder error {})", VorbisErrorText(finalError), finalError);
        return false;
    }
    if (samples.empty()) {
        error = "Ogg Vorbis file holds no samples";
        return false;
    }
    // Written only after every check has passed, so a failed decode leaves the caller's `out`
    // untouched.
    out.channels = channels;
    out.frequency = static_cast<int>(info.sample_rate);
    out.samples = std::move(samples);
    return true;
}

}  // namespace engine::detail
