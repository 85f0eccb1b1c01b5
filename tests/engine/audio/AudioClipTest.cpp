// Clip loading: WAV files made here in every format the game's sounds may come in, the committed Ogg
// test tone (see data/make_tone_ogg.py), and broken files, which must fail with a message naming them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/audio/AudioTestSignals.h"

namespace engine {
namespace {

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Derived from this source file's own path, so the tone is looked for in the data folder beside
// it.
const std::filesystem::path kToneOgg = std::filesystem::path(__FILE__).parent_path() / "data" / "tone.ogg";

// The format lists the WAV format tag (1 for PCM, 3 for float), channels, rate and bits per
// sample. The label becomes part of the test's name, and expectedChannels differs from the
// format's count where channels are mixed down.
struct WavCase {
    const char* label;
    test::WavFormat format;
    int frames;
    int expectedChannels;
};

class WavLoading : public ::testing::TestWithParam<WavCase> {};

// Every frame holds 0.5 of full scale on every channel, so the converted samples must all read 16384.
TEST_P(WavLoading, ConvertsToSixteenBitMonoOrStereo) {
    const WavCase& c = GetParam();
    // Interleaved, one value per channel per frame: 800 frames of four channels make 3200 values.
    const std::vector<double> samples(static_cast<size_t>(c.frames * c.format.channels), 0.5);
    std::string error;
    auto clip = AudioClip::FromMemory(test::MakeWav(c.format, samples), "generated.wav", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "generated.wav");
    EXPECT_EQ(clip->channels(), c.expectedChannels);
    EXPECT_EQ(clip->frequency(), static_cast<int>(c.format.rate));
    // Counts frames, not single values, so stereo clips report the same number as mono ones of
    // equal length.
    EXPECT_EQ(clip->samples(), c.frames);
    EXPECT_NEAR(clip->length(), static_cast<float>(c.frames) / static_cast<float>(c.format.rate), 1e-6f);
    // If the lowest and the highest sample are both near 16384, so is everything between them, on
    // all channels. The slack of 200 has to absorb 8-bit rounding: one 8-bit step is 256 of these
    // units, so rounding to the nearest can miss by 128.
    const auto [lo, hi] = std::minmax_element(clip->data().begin(), clip->data().end());
    EXPECT_NEAR(*lo, 16384, 200);
    EXPECT_NEAR(*hi, 16384, 200);
}

INSTANTIATE_TEST_SUITE_P(Formats, WavLoading,
                         ::testing::Values(WavCase{"pcm16_mono", {1, 1, 22050, 16}, 2205, 1},
                                           WavCase{"pcm16_stereo", {1, 2, 44100, 16}, 4410, 2},
                                           WavCase{"pcm8_mono", {1, 1, 11025, 8}, 1000, 1},
                                           WavCase{"float_stereo", {3, 2, 48000, 32}, 480, 2},
                                           WavCase{"pcm16_quad_mixed_to_stereo", {1, 4, 8000, 16}, 800, 2}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AudioClip, DecodesOggVorbis) {
    std::string error;
    auto clip = AudioClip::Load(kToneOgg.string(), &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_NEAR(clip->length(), 0.25f, 0.01f);
    // A 0.5-scale sine has an RMS of 0.5 / sqrt(2) of full scale; lossy coding keeps it within 10%.
    double sum = 0.0;
    // Summed as double: about 5500 squares of up to 2.7e8 each would overflow a 32-bit integer.
    for (std::int16_t s : clip->data())
        sum += static_cast<double>(s) * s;
    // Division by 32767 brings the result to full scale 1, so about 0.354 is expected.
    const double rms = std::sqrt(sum / static_cast<double>(clip->data().size())) / 32767.0;
    EXPECT_NEAR(rms, 0.5 / std::sqrt(2.0), 0.035);
}

TEST(AudioClip, MadeFromSamples) {
    auto clip = AudioClip::FromSamples("beep", 2, 8000, std::vector<std::int16_t>(1600, 7));
    ASSERT_TRUE(clip);
    // 1600 values over two channels are 800 frames, which last 0.1 s at 8000 Hz.
    EXPECT_EQ(clip->samples(), 800);
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
    auto other = AudioClip::FromSamples("beep", 1, 8000, std::vector<std::int16_t>(1, 0));
    ASSERT_TRUE(other);
    // Two clips may share a name, so the id is what tells them apart.
    EXPECT_NE(clip->id(), other->id());
}

// The reason is a piece of text that must appear in the error message, not the whole message.
struct BadFile {
    const char* label;
    std::vector<std::uint8_t> bytes;
    const char* reason;
};

std::vector<std::uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

std::vector<BadFile> BadFiles() {
    const auto ogg = ReadFile(kToneOgg);
    std::vector<std::uint8_t> truncatedOgg(ogg.begin(), ogg.begin() + 120);
    std::vector<std::uint8_t> corruptOgg = ogg;
    // The opening bytes stay intact, so the data is still recognised as Ogg and has to fail in
    // decoding, not as an unknown kind of file.
    for (size_t i = 60; i < 200 && i < corruptOgg.size(); ++i)
        corruptOgg[i] ^= 0x5a;
    // Built like a valid mono file except for its format tag, so the tag is what gets it refused.
    std::vector<std::uint8_t> unknownFormat = test::MakeWav({77, 1, 8000, 16}, std::vector<double>(100, 0.1));
    std::vector<std::uint8_t> noSamples = test::MakeWav({1, 1, 8000, 16}, {});
    std::vector<std::uint8_t> truncatedWav = test::MakeWav({1, 1, 8000, 16}, std::vector<double>(100, 0.1));
    // In the usual layout the fmt chunk runs from byte 12 to 36, so a cut at 30 falls inside it.
    truncatedWav.resize(30);
    return {
        {"empty", {}, "empty"},
        {"text", Bytes("just some text, not a sound"), "neither a WAV"},
        {"riff_garbage", Bytes("RIFF\x10\0\0\0garbagegarbage"), "not a readable WAV"},
        {"wav_truncated_header", truncatedWav, "not a readable WAV"},
        {"wav_unknown_format", unknownFormat, "not a readable WAV"},
        {"wav_without_samples", noSamples, "WAV"},
        {"ogg_garbage", Bytes("OggS but nothing that follows is an Ogg page"), "Ogg Vorbis file"},
        {"ogg_truncated", truncatedOgg, "Ogg Vorbis file"},
        {"ogg_corrupt", corruptOgg, "Ogg Vorbis file"},
    };
}

TEST(AudioClip, BadFilesAreRejectedWithTheirNameAndReason) {
    // These failures are logged as errors on purpose, so the console is silenced; LogCapture still
    // sees them. A failed EXPECT does not return, so the console is switched back on below.
    Debug::SetConsoleEnabled(false);
    for (const BadFile& bad : BadFiles()) {
        SCOPED_TRACE(bad.label);
        // A new capture for each file, so an error logged for an earlier one cannot satisfy the
        // check.
        LogCapture log;
        std::string error;
        // The .snd extension points to neither format, which leaves the bytes to decide the
        // message.
        const std::string name = std::string("sounds/") + bad.label + ".snd";
        EXPECT_FALSE(AudioClip::FromMemory(bad.bytes, name, &error));
        EXPECT_NE(error.find(name), std::string::npos) << error;
        EXPECT_NE(error.find(bad.reason), std::string::npos) << error;
        EXPECT_TRUE(log.Has(LogLevel::Error, name));
    }
    Debug::SetConsoleEnabled(true);
}

TEST(AudioClip, MissingFileAndBadSampleDataAreRejected) {
    Debug::SetConsoleEnabled(false);
    std::string error;
    EXPECT_FALSE(AudioClip::Load("/no/such/dir/sound.wav", &error));
    EXPECT_NE(error.find("/no/such/dir/sound.wav: cannot open"), std::string::npos) << error;
    // Thirty values divide evenly into three channels, so the channel count is the one thing wrong
    // here.
    EXPECT_FALSE(AudioClip::FromSamples("three", 3, 8000, std::vector<std::int16_t>(30), &error));
    EXPECT_NE(error.find("3 channels"), std::string::npos) << error;
    // Three values cannot fill whole stereo frames. The two calls after it try a rate of zero,
    // which would leave the length undefined, and a clip without samples.
    EXPECT_FALSE(AudioClip::FromSamples("odd", 2, 8000, std::vector<std::int16_t>(3), &error));
    EXPECT_FALSE(AudioClip::FromSamples("rate", 1, 0, std::vector<std::int16_t>(3), &error));
    EXPECT_FALSE(AudioClip::FromSamples("none", 1, 8000, {}, &error));
    Debug::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace engine
