/*
 * Gives each audio test a throwaway content folder and a mono loopback engine, then turns rendered
 * output into levels. SetUp writes two sine files, loads the folder into ContentDatabase and opens
 * the engine. Tests then add scenes as text, step frames and call Level or Settled, which pull
 * samples through engine_ into the shared buffer_. TearDown shuts the engine down and deletes the
 * folder.
 */
#include "tests/engine/audio/AudioSceneFixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/audio/AudioTestSignals.h"

namespace engine::test {

namespace {

std::vector<double> Sine(float seconds, double amplitude, int rate) {
    std::vector<double> samples(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / rate);
    return samples;
}

}  // namespace

void AudioSceneTest::SetUp() {
    // Never reach for a sound card, whatever the environment: OpenAL reads this on its first call.
    ASSERT_EQ(setenv("ALSOFT_DRIVERS", "null", 0), 0);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests are "Name/row"
    // The process id and the test name keep test processes that run side by side out of each
    // other's folders.
    root_ =
        std::filesystem::temp_directory_path() / ("audio-content-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);

    const WavFormat format{1, 1, kRate, 16};
    // Both files must be on disk before LoadDirectory reads the folder below.
    WriteFile("audio/tone.wav", MakeWav(format, Sine(1.0f, 0.5, kRate)));
    WriteFile("audio/blip.wav", MakeWav(format, Sine(0.1f, 0.5, kRate)));
    ContentErrors errors;
    ASSERT_TRUE(ContentDatabase::LoadDirectory(root_.string(), errors));
    Open(AudioBackendKind::Loopback);
}

void AudioSceneTest::TearDown() {
    AudioEngine::Shutdown();
    std::error_code ec;
    // The error_code overload reports a failed delete through ec instead of throwing out of
    // TearDown.
    std::filesystem::remove_all(root_, ec);
}

void AudioSceneTest::Open(AudioBackendKind backend, int hardwareVoices) {
    AudioSettings settings;
    settings.backend = backend;
    settings.loopbackChannels = 1;
    settings.loopbackFrequency = kRate;
    settings.maxHardwareVoices = hardwareVoices;
    engine_ = &AudioEngine::Init(settings);
    ASSERT_EQ(engine_->backend(), backend);
    // Room for one second of mono output, 48000 samples.
    buffer_.resize(static_cast<size_t>(kRate));
}

void AudioSceneTest::WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) const {
    const std::filesystem::path full = root_ / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void AudioSceneTest::AddContent(const std::string& path, const std::string& text) {
    ContentErrors errors;
    ContentDatabase::AddFile(path, text, errors);
    for (const ContentError& e : errors)
        ADD_FAILURE() << e.ToString();
}

void AudioSceneTest::LoadScene(const std::string& name, const std::string& objectsJson) {
    // The name and the objects are pasted in unescaped, so both must already be valid at their
    // place in the JSON.
    AddContent("scenes/" + name + ".scene.json",
               R"({"name": ")" + name + R"(", "objects": )" + objectsJson + "}");
    auto op = SceneManager::LoadSceneAsync(name);
    // Loading spans frames, so up to three steps are allowed for it to finish.
    for (int i = 0; i < 3 && !op->isDone(); ++i)
        Engine::Step();
    ASSERT_TRUE(op->isDone());
    Engine::Step();
}

AudioSource* AudioSceneTest::Source(const std::string& objectName) {
    GameObject* go = GameObject::Find(objectName);
    return go ? go->GetComponent<AudioSource>() : nullptr;
}

float AudioSceneTest::Level(float seconds) {
    const int frames = static_cast<int>(seconds * kRate);
    // The span is not checked against buffer_, so seconds must not exceed 1; 0.05 s takes 2400
    // frames.
    std::span<float> out(buffer_.data(), static_cast<size_t>(frames));
    EXPECT_TRUE(engine_->Render(out, frames));
    return Rms(out, 1);
}

float AudioSceneTest::Settled(float seconds) {
    // This stretch is rendered and thrown away, which also moves playback on by 0.05 s.
    Level(0.05f);
    return Level(seconds);
}

}  // namespace engine::test
