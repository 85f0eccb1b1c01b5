#pragma once
// A content folder with sounds, written per test, and an audio engine on the loopback backend whose
// output the tests measure. Scenes and mixers are added to the content as text.

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"

namespace engine::test {

class AudioSceneTest : public ::testing::Test {
  protected:
    static constexpr int kRate = 48000;
    // The content's tone (a 0.5-scale sine) at full level measures this RMS.
    static constexpr float kFullLevel = 0.35355f;

    void SetUp() override;
    void TearDown() override;

    // Replaces the engine: loopback (mono, kRate) or Null.
    void Open(AudioBackendKind backend, int hardwareVoices = 32);
    void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) const;
    // Adds a content file; errors fail the test.
    static void AddContent(const std::string& path, const std::string& text);
    // Adds and loads a scene of these objects, then steps one frame so the audio hook has run.
    static void LoadScene(const std::string& name, const std::string& objectsJson);
    static AudioSource* Source(const std::string& objectName);

    // Renders `seconds` of output and returns its RMS.
    float Level(float seconds);
    // The level after the device's gain ramps have settled.
    float Settled(float seconds = 0.05f);

    std::filesystem::path root_;
    AudioEngine* engine_ = nullptr;
    std::vector<float> buffer_;
};

}  // namespace engine::test
