#pragma once
// What a decoder hands to AudioClip: 16-bit samples, interleaved, one or two channels.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::detail {

struct DecodedSound {
    int channels = 0;
    int frequency = 0;
    std::vector<std::int16_t> samples;
};

// Each returns false with the reason in `error` (without the file name; the caller adds it).
bool DecodeWav(std::span<const std::uint8_t> bytes, DecodedSound& out, std::string& error);
bool DecodeOggVorbis(std::span<const std::uint8_t> bytes, DecodedSound& out, std::string& error);

}  // namespace engine::detail
