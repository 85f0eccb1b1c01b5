#pragma once
// Writes mono 16-bit PCM WAV files.

#include <span>
#include <string>

namespace sounds {

// Samples in [-1, 1] (clipped beyond). False with `error` set when the file cannot be written.
bool WriteWav(const std::string& path, std::span<const float> samples, int sampleRate, std::string& error);

}  // namespace sounds
