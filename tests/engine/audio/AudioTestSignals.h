/*
 * Builds test sounds in memory and measures how loud rendered output is. MakeSine goes straight to
 * an AudioClip, while MakeWav encodes samples as the bytes of a WAV file for tests that load sound
 * through content. Rms closes the loop by reducing output to one number to compare: a sine of
 * amplitude 0.5 measures 0.5/√2, about 0.354.
 */
#pragma once
// Sounds made in code for the audio tests, and level measurement of rendered output.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::test {

// A sine of `amplitude` (0..1 of full scale) on every channel.
inline std::shared_ptr<AudioClip> MakeSine(float seconds, float amplitude = 0.5f, int frequency = 48000,
                                           int channels = 1, float hz = 440.0f) {
    // The fraction of a frame is dropped.
    const int frames = static_cast<int>(seconds * static_cast<float>(frequency));
    std::vector<std::int16_t> samples(static_cast<size_t>(frames * channels));
    for (int i = 0; i < frames; ++i) {
        // Full scale is 32767, so an amplitude above 1 would not fit the 16-bit cast below.
        const double s =
            amplitude * std::sin(2.0 * std::numbers::pi * hz * i / static_cast<double>(frequency)) * 32767.0;
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(i * channels + c)] = static_cast<std::int16_t>(s);
    }
    return AudioClip::FromSamples("sine", channels, frequency, std::move(samples));
}

// Root mean square of one channel of interleaved samples.
inline float Rms(std::span<const float> interleaved, int channels, int channel = 0) {
    // The loop starts at the chosen channel and strides by the channel count, so channels must be
    // at least 1 or it would not end. Empty input gives 0 instead of dividing by zero.
    double sum = 0.0;
    size_t n = 0;
    for (size_t i = static_cast<size_t>(channel); i < interleaved.size();
         i += static_cast<size_t>(channels)) {
        sum += static_cast<double>(interleaved[i]) * interleaved[i];
        ++n;
    }
    return n ? static_cast<float>(std::sqrt(sum / static_cast<double>(n))) : 0.0f;
}

// A RIFF/WAVE file: `encoding` 1 (PCM) or 3 (IEEE float), `bits` per sample, samples interleaved.
struct WavFormat {
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
};

// The samples are expected in -1 to 1. Their count covers the channels together, so it is frames
// times channels.
inline std::vector<std::uint8_t> MakeWav(const WavFormat& format, const std::vector<double>& samples) {
    std::vector<std::uint8_t> out;
    // Copies the value's bytes as they lie in memory. WAV fields are little-endian, so this relies
    // on a little-endian host.
    auto put = [&](const void* p, size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    };
    auto u32 = [&](std::uint32_t v) { put(&v, 4); };
    auto u16 = [&](std::uint16_t v) { put(&v, 2); };
    const std::uint32_t bytesPerSample = format.bits / 8u;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size()) * bytesPerSample;
    put("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36.
    u32(36 + dataBytes);
    put("WAVEfmt ", 8);
    u32(16);
    u16(format.encoding);
    u16(format.channels);
    u32(format.rate);
    // Bytes per second, then bytes per frame: 48000 Hz mono at 16 bits gives 96000 and 2.
    u32(format.rate * format.channels * bytesPerSample);
    u16(static_cast<std::uint16_t>(format.channels * bytesPerSample));
    u16(format.bits);
    put("data", 4);
    u32(dataBytes);
    for (double s : samples) {
        // A float sample takes 4 bytes whatever bits says, so encoding 3 needs bits set to 32 for
        // the header to agree.
        if (format.encoding == 3) {
            const float f = static_cast<float>(s);
            put(&f, 4);
        } else if (format.bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128, so 1.0 becomes 255 and -1.0
            // becomes 1.
            out.push_back(static_cast<std::uint8_t>(std::lround(s * 127.0 + 128.0)));
        } else {
            // This branch writes 2 bytes per sample, so it needs bits set to 16.
            const auto v = static_cast<std::int16_t>(std::lround(s * 32767.0));
            put(&v, 2);
        }
    }
    return out;
}

}  // namespace engine::test
