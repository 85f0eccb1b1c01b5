#pragma once
// A sound decoded into memory: 16-bit samples, mono or stereo, interleaved by channel. Clips are shared
// by every voice that plays them; a voice keeps its clip alive while it plays.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    // Loads a WAV (any format SDL reads) or Ogg Vorbis file, told apart by its first bytes. Sounds with
    // more than two channels are mixed down to stereo. On failure logs and returns null, with the
    // reason (naming the file) in `error`.
    static std::shared_ptr<AudioClip> Load(const std::string& path, std::string* error = nullptr);
    // The same from bytes in memory; `name` names the clip and its errors.
    static std::shared_ptr<AudioClip> FromMemory(std::span<const std::uint8_t> bytes, std::string name,
                                                 std::string* error = nullptr);
    // A clip made in code: `interleaved` holds frames × channels samples, channels is 1 or 2.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int channels, int frequency,
                                                  std::vector<std::int16_t> interleaved,
                                                  std::string* error = nullptr);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames per channel.
    int samples() const { return static_cast<int>(data_.size()) / channels_; }
    // Seconds.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    std::span<const std::int16_t> data() const { return data_; }
    // Unique for the life of the program; the audio backend keys its device buffers by it.
    std::uint32_t id() const { return id_; }

  private:
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> data);

    std::string name_;
    int channels_;
    int frequency_;
    std::vector<std::int16_t> data_;
    std::uint32_t id_;
};

}  // namespace engine
