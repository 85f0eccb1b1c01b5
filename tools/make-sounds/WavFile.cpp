/*
 * Builds the whole WAV image in memory, a 44-byte header followed by the samples, then writes it
 * in one go. The Put helpers append in file order, so the order of the calls is the file layout.
 * Numbers are stored low byte first, as RIFF requires, whatever the host's byte order.
 */
#include "tools/make-sounds/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace sounds {

namespace {

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v & 0xff));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t((v >> (8 * i)) & 0xff));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    // Copies exactly four characters, without the terminator.
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool WriteWav(const std::string& path, std::span<const float> samples, int sampleRate, std::string& error) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // Counts everything after this field: 100 samples give 200 data bytes, 236 here and a 244-byte
    // file.
    Put32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);
    Put16(bytes, 1);  // PCM
    Put16(bytes, 1);  // mono
    Put32(bytes, uint32_t(sampleRate));
    Put32(bytes, uint32_t(sampleRate) * 2);  // bytes per second
    Put16(bytes, 2);                         // bytes per frame
    Put16(bytes, 16);                        // bits per sample
    PutTag(bytes, "data");
    Put32(bytes, dataBytes);
    for (float s : samples) {
        const float clipped = std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends in range: -1 becomes -32767, stored as 01 80.
        Put16(bytes, uint16_t(int16_t(std::lround(clipped * 32767.0f))));
    }

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace sounds
