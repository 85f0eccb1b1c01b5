// The audio engine on its three backends. Levels are measured on the loopback backend (OpenAL Soft
// rendering into memory); clocks and voice bookkeeping on the Null backend, which has no device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioVoice.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/audio/AudioTestSignals.h"

namespace engine {
namespace {

// Never reach for a sound card, whatever the environment: OpenAL reads this on its first call.
const bool kHeadless = [] { return setenv("ALSOFT_DRIVERS", "null", 0) == 0; }();

constexpr int kRate = 48000;
// A 0.5-scale sine played at full level measures this RMS.
constexpr float kFullLevel = 0.35355f;

class LoopbackAudio : public ::testing::Test {
  protected:
    void SetUp() override { Open(1); }
    void TearDown() override { AudioEngine::Shutdown(); }

    void Open(int channels, int hardwareVoices = 32) {
        ASSERT_TRUE(kHeadless);
        AudioSettings settings;
        settings.backend = AudioBackendKind::Loopback;
        settings.loopbackChannels = channels;
        settings.loopbackFrequency = kRate;
        settings.maxHardwareVoices = hardwareVoices;
        engine_ = &AudioEngine::Init(settings);
        ASSERT_EQ(engine_->backend(), AudioBackendKind::Loopback);
        ASSERT_EQ(engine_->hardwareVoiceCount(), hardwareVoices);
        buffer_.resize(static_cast<size_t>(kRate * channels));
    }

    // Renders `seconds` of output, updates the engine by as much, and returns the channel's RMS.
    float Level(float seconds, int channel = 0) {
        const int frames = static_cast<int>(seconds * kRate);
        const int channels = engine_->outputChannels();
        std::span<float> out(buffer_.data(), static_cast<size_t>(frames * channels));
        EXPECT_TRUE(engine_->Render(out, frames));
        engine_->Update(seconds);
        return test::Rms(out, channels, channel);
    }

    // OpenAL Soft ramps every gain change over its next mixing block (2048 frames), so levels are
    // read after a settling time: 0.05 s, then `seconds` measured.
    float Settled(float seconds = 0.05f, int channel = 0) {
        Level(0.05f, channel);
        return Level(seconds, channel);
    }

    AudioVoice LoopingVoice(Vector3 position = {}, float blend = 0.0f) {
        AudioVoice v;
        v.SetClip(tone_);
        v.SetLoop(true);
        v.SetSpatialBlend(blend);
        v.SetPosition(position);
        return v;
    }

    AudioEngine* engine_ = nullptr;
    std::shared_ptr<AudioClip> tone_ = test::MakeSine(1.0f, 0.5f, kRate);
    std::vector<float> buffer_;
};

TEST_F(LoopbackAudio, FlatVoicePlaysAtFullLevelWherever) {
    for (Vector3 where : {Vector3{0, 0, 0}, Vector3{300, 0, 0}, Vector3{0, -40, -900}}) {
        AudioVoice v = LoopingVoice(where, 0.0f);
        v.Play();
        EXPECT_NEAR(Settled(), kFullLevel, 0.002f) << where.x << "," << where.y << "," << where.z;
        EXPECT_TRUE(v.isPlaying());
        EXPECT_FALSE(v.isVirtual());
    }
    EXPECT_NEAR(Settled(), 0.0f, 1e-6f);  // every voice released
}

TEST_F(LoopbackAudio, PositionalVoiceAttenuatesWithDistance) {
    struct Case {
        AudioRolloff rolloff;
        float blend;
        Vector3 position;
        Vector3 listener;
        float gain;
    };
    const auto log = AudioRolloff::Logarithmic;
    const auto lin = AudioRolloff::Linear;
    const Case cases[] = {
        {log, 1.0f, {0.5f, 0, 0}, {}, 1.0f}, {log, 1.0f, {2, 0, 0}, {}, 0.5f},
        {log, 1.0f, {0, 0, -8}, {}, 0.125f}, {log, 1.0f, {12, 0, 0}, {10, 0, 0}, 0.5f},  // listener moved
        {lin, 1.0f, {0, 6, 0}, {}, 0.5f},    {lin, 1.0f, {0, 0, 30}, {}, 0.0f},
        {log, 0.5f, {4, 0, 0}, {}, 0.625f},  // half flat, half attenuated to 0.25
    };
    for (const Case& c : cases) {
        engine_->SetListener(c.listener, Vector3::forward(), Vector3::up());
        AudioVoice v = LoopingVoice(c.position, c.blend);
        v.SetRolloff(c.rolloff);
        v.SetMinDistance(1.0f);
        v.SetMaxDistance(11.0f);
        v.Play();
        EXPECT_NEAR(Settled() / kFullLevel, c.gain, 0.01f)
            << (c.rolloff == lin ? "linear" : "log") << " blend " << c.blend << " at " << c.position.x << ","
            << c.position.y << "," << c.position.z;
    }
}

TEST_F(LoopbackAudio, MovingTheVoiceOrTheListenerChangesTheLevelNextFrame) {
    AudioVoice v = LoopingVoice({1, 0, 0}, 1.0f);
    v.Play();
    EXPECT_NEAR(Settled() / kFullLevel, 1.0f, 0.01f);
    v.SetPosition({4, 0, 0});
    EXPECT_NEAR(Settled() / kFullLevel, 0.25f, 0.01f);
    engine_->SetListener({2, 0, 0}, Vector3::forward(), Vector3::up());
    EXPECT_NEAR(Settled() / kFullLevel, 0.5f, 0.01f);
    engine_->SetListenerVolume(0.5f);
    EXPECT_NEAR(Settled() / kFullLevel, 0.25f, 0.01f);
}

TEST_F(LoopbackAudio, PauseHoldsAndStopRewinds) {
    AudioVoice v = LoopingVoice();
    v.Play();
    EXPECT_GT(Level(0.2f), 0.3f);
    v.Pause();
    EXPECT_TRUE(v.isPaused());
    EXPECT_FALSE(v.isPlaying());
    const float pausedAt = v.time();
    EXPECT_NEAR(pausedAt, 0.2f, 0.01f);
    EXPECT_LT(Level(0.2f), 1e-4f);
    EXPECT_FLOAT_EQ(v.time(), pausedAt);

    v.UnPause();
    EXPECT_NEAR(Settled(0.1f), kFullLevel, 0.002f);
    EXPECT_NEAR(v.time(), pausedAt + 0.15f, 0.01f);

    v.Stop();
    EXPECT_FALSE(v.isPlaying());
    EXPECT_FLOAT_EQ(v.time(), 0.0f);
    EXPECT_LT(Level(0.1f), 1e-4f);
}

TEST_F(LoopbackAudio, SeekingAndFinishing) {
    AudioVoice v;
    v.SetClip(tone_);  // one second, not looping
    v.SetTime(0.7f);   // while stopped: Play starts here
    v.Play();
    EXPECT_NEAR(v.time(), 0.7f, 0.001f);
    EXPECT_GT(Level(0.2f), 0.3f);
    EXPECT_NEAR(v.time(), 0.9f, 0.01f);
    Level(0.2f);  // runs past the end
    EXPECT_FALSE(v.isPlaying());
    EXPECT_FLOAT_EQ(v.time(), 0.0f);

    v.Play();
    v.SetTime(5.0f);  // clamped into the clip
    EXPECT_LT(v.time(), 1.0f);
    EXPECT_GT(v.time(), 0.99f);
}

TEST_F(LoopbackAudio, MixerGroupVolumeScalesItsVoices) {
    AudioMixer& mixer = engine_->mixer();
    const MixerGroupId sfx = *mixer.AddGroup("SFX");
    const MixerGroupId music = *mixer.AddGroup("Music");
    ASSERT_TRUE(mixer.ExposeVolume("SoundVolume", sfx));
    struct Case {
        const char* parameter;
        float decibels;
        float sfxGain, musicGain;
    };
    const Case cases[] = {
        {"SoundVolume", -80.0f, 0.0f, 1.0f},
        {"SoundVolume", -6.0206f, 0.5f, 1.0f},
        {"SoundVolume", 0.0f, 1.0f, 1.0f},
        {"MasterVolume", -80.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        for (auto [name, expected] : {std::pair{"SFX", c.sfxGain}, std::pair{"Music", c.musicGain}}) {
            mixer.Reset();
            ASSERT_EQ(*mixer.AddGroup("SFX"), sfx);
            ASSERT_EQ(*mixer.AddGroup("Music"), music);
            ASSERT_TRUE(mixer.ExposeVolume("SoundVolume", sfx));
            AudioVoice v = LoopingVoice();
            v.SetGroup(*mixer.FindGroup(name));
            v.Play();
            EXPECT_NEAR(Settled() / kFullLevel, 1.0f, 0.01f);
            ASSERT_TRUE(mixer.SetFloat(c.parameter, c.decibels));  // applies to a voice already playing
            const float level = Settled();
            EXPECT_NEAR(level / kFullLevel, expected, 0.01f)
                << c.parameter << " " << c.decibels << " dB, " << name;
            if (expected == 0.0f) {
                EXPECT_EQ(level, 0.0f);
            }
            EXPECT_TRUE(v.isPlaying());  // silent, not stopped
        }
    }
}

TEST_F(LoopbackAudio, OneShotsMixInAndRetire) {
    auto blip = test::MakeSine(0.1f, 0.5f, kRate);
    AudioVoice v;
    v.SetVolume(0.5f);
    v.PlayOneShot(blip, 1.0f);
    v.PlayOneShot(blip, 0.5f);
    EXPECT_EQ(v.oneShotCount(), 2);
    EXPECT_EQ(engine_->voiceCount(), 3);
    EXPECT_FALSE(v.isPlaying());  // the voice's own clip is not playing
    // Two in-phase shots at 0.5 × (1 + 0.5) of full level.
    EXPECT_NEAR(Settled(0.02f) / kFullLevel, 0.75f, 0.01f);
    Level(0.05f);
    EXPECT_EQ(v.oneShotCount(), 0);
    EXPECT_EQ(engine_->voiceCount(), 1);

    v.PlayOneShot(blip);
    v.Stop();  // stops its one-shots too
    EXPECT_EQ(v.oneShotCount(), 0);
    EXPECT_LT(Level(0.05f), 1e-4f);
}

TEST_F(LoopbackAudio, FlatSoundIsCentredAndPositionalSoundIsPanned) {
    Open(2);
    struct Case {
        Vector3 position;
        float blend;
        Vector3 listenerForward;
        float rightOverLeft;  // > 1: louder on the right
    };
    const Case cases[] = {
        {{3, 0, 0}, 0.0f, Vector3::forward(), 1.0f},    // flat: centred
        {{3, 0, 0}, 1.0f, Vector3::forward(), 100.0f},  // to the right
        {{-3, 0, 0}, 1.0f, Vector3::forward(), 0.01f},  // to the left
        {{3, 0, 0}, 1.0f, Vector3::right(), 1.0f},      // listener turned to face it: ahead
        {{0, 0, 3}, 1.0f, Vector3::left(), 100.0f},     // ahead of the world, right of a listener facing left
    };
    for (const Case& c : cases) {
        engine_->SetListener({}, c.listenerForward, Vector3::up());
        AudioVoice v = LoopingVoice(c.position, c.blend);
        v.Play();
        const float left = Settled(0.05f, 0);
        const float right = Level(0.05f, 1);
        const std::string where = std::to_string(c.position.x) + "," + std::to_string(c.position.z);
        if (c.rightOverLeft == 1.0f) {
            EXPECT_NEAR(right / left, 1.0f, 0.02f) << where;
        } else if (c.rightOverLeft > 1.0f) {
            EXPECT_GT(right, 10.0f * left + 1e-3f) << where;
        } else {
            EXPECT_GT(left, 10.0f * right + 1e-3f) << where;
        }
    }

    // A turn given as a rotation: a quarter turn about up faces +x, which puts world +z on the left.
    engine_->SetListener({}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    AudioVoice v = LoopingVoice({0, 0, 3}, 1.0f);
    v.Play();
    const float left = Settled(0.05f, 0);
    EXPECT_GT(left, 10.0f * Level(0.05f, 1) + 1e-3f);
}

// More voices than the device has: the farthest are virtual, their clocks still run, and they get a
// hardware voice as soon as a nearer one frees it. Playing never fails.
TEST_F(LoopbackAudio, ThreeHundredVoicesShareThirtyTwoHardwareVoices) {
    LogCapture log;
    std::vector<AudioVoice> voices(300);
    for (int i = 0; i < 300; ++i) {
        AudioVoice& v = voices[static_cast<size_t>(i)];
        v.SetClip(tone_);
        v.SetLoop(true);
        v.SetSpatialBlend(1.0f);
        v.SetMaxDistance(1000.0f);
        v.SetVolume(0.01f);
        v.SetPosition({static_cast<float>(300 - i), 0, 0});  // later voices are nearer
        v.Play();
    }
    EXPECT_EQ(engine_->playingVoiceCount(), 300);
    // The first 32 started took the hardware; the first update hands it to the nearest 32.
    EXPECT_FALSE(voices[0].isVirtual());
    Level(0.1f);
    EXPECT_EQ(engine_->virtualVoiceCount(), 300 - 32);
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(voices[static_cast<size_t>(i)].isPlaying());
        EXPECT_EQ(voices[static_cast<size_t>(i)].isVirtual(), i < 300 - 32);
    }
    Level(0.1f);
    // One clock whichever way a voice played: virtual all along, or virtual and then on hardware.
    EXPECT_NEAR(voices[0].time(), 0.2f, 0.01f);
    EXPECT_NEAR(voices[299].time(), 0.2f, 0.01f);

    for (int i = 300 - 32; i < 300; ++i)
        voices[static_cast<size_t>(i)].Stop();
    Level(0.01f);
    for (int i = 300 - 64; i < 300 - 32; ++i)
        EXPECT_FALSE(voices[static_cast<size_t>(i)].isVirtual()) << i;
    EXPECT_NEAR(voices[300 - 64].time(), 0.21f, 0.01f);  // resumed where its virtual clock had got to

    voices[0].SetPosition({0.5f, 0, 0});  // the farthest comes close
    Level(0.01f);
    EXPECT_FALSE(voices[0].isVirtual());
    EXPECT_GT(Settled(), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

class NullAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        AudioSettings settings;
        settings.backend = AudioBackendKind::Null;
        engine_ = &AudioEngine::Init(settings);
    }
    void TearDown() override { AudioEngine::Shutdown(); }
    AudioEngine* engine_ = nullptr;
    std::shared_ptr<AudioClip> second_ = test::MakeSine(1.0f, 0.5f, 8000);
};

TEST_F(NullAudio, ClocksRunWithoutADevice) {
    EXPECT_EQ(engine_->hardwareVoiceCount(), 0);
    EXPECT_FALSE(engine_->Render(std::span<float>(), 0));
    AudioVoice v;
    v.SetClip(second_);
    v.Play();
    EXPECT_TRUE(v.isVirtual());
    engine_->Update(0.25f);
    EXPECT_NEAR(v.time(), 0.25f, 1e-5f);
    v.SetPitch(2.0f);
    engine_->Update(0.25f);
    EXPECT_NEAR(v.time(), 0.75f, 1e-5f);
    v.Pause();
    engine_->Update(0.5f);
    EXPECT_NEAR(v.time(), 0.75f, 1e-5f);
    v.UnPause();
    engine_->Update(0.2f);  // runs past the end
    EXPECT_FALSE(v.isPlaying());
    EXPECT_EQ(v.time(), 0.0f);

    v.SetLoop(true);
    v.SetPitch(1.0f);
    v.Play();
    engine_->Update(2.5f);
    EXPECT_TRUE(v.isPlaying());
    EXPECT_NEAR(v.time(), 0.5f, 1e-4f);
    v.Play();  // restarts a playing voice
    EXPECT_EQ(v.time(), 0.0f);
}

TEST_F(NullAudio, OneShotsRetireAndGoWithTheirVoice) {
    auto shot = test::MakeSine(0.1f, 0.5f, 8000);
    AudioVoice v;
    v.SetClip(second_);
    v.SetLoop(true);
    v.Play();
    v.PlayOneShot(shot);
    v.PlayOneShot(shot);
    EXPECT_EQ(v.oneShotCount(), 2);
    v.Pause();
    engine_->Update(1.0f);
    EXPECT_EQ(v.oneShotCount(), 2);  // paused with their voice
    v.UnPause();
    engine_->Update(0.11f);
    EXPECT_EQ(v.oneShotCount(), 0);
    EXPECT_TRUE(v.isPlaying());

    v.PlayOneShot(shot);
    {
        AudioVoice moved = std::move(v);
        EXPECT_EQ(moved.oneShotCount(), 1);
        EXPECT_EQ(engine_->voiceCount(), 2);
    }
    EXPECT_EQ(engine_->voiceCount(), 0);  // released with the voice that owned them
    EXPECT_FALSE(v.isPlaying());
}

TEST_F(NullAudio, HandlesOutliveTheEngine) {
    AudioVoice v;
    v.SetClip(second_);
    v.SetVolume(0.3f);
    v.Play();
    AudioSettings null;
    null.backend = AudioBackendKind::Null;
    AudioEngine::Init(null);
    EXPECT_FALSE(v.isPlaying());
    EXPECT_EQ(v.volume(), 1.0f);  // defaults
    v.SetClip(second_);           // takes a fresh voice
    v.Play();
    EXPECT_TRUE(v.isPlaying());
    AudioEngine::Shutdown();
    EXPECT_FALSE(v.isPlaying());
    EXPECT_FALSE(AudioEngine::exists());  // reading a handle does not make an engine
}

TEST_F(NullAudio, ResetForgetsEverything) {
    AudioVoice v;
    v.SetClip(second_);
    v.Play();
    engine_->mixer().AddGroup("SFX");
    engine_->SetListener({5, 0, 0}, Vector3::right(), Vector3::up());
    engine_->Reset();
    EXPECT_FALSE(v.isPlaying());
    EXPECT_EQ(engine_->voiceCount(), 0);
    EXPECT_EQ(engine_->mixer().groupCount(), 1);
    EXPECT_EQ(engine_->listenerPosition(), Vector3::zero());
}

TEST(AudioBackendChoice, OpenAlFallsBackToNullWhenNoDeviceOpens) {
    ASSERT_TRUE(kHeadless);
    Debug::SetConsoleEnabled(false);
    LogCapture log;
    AudioSettings settings;
    settings.deviceName = "no such sound card";
    EXPECT_EQ(AudioEngine::Init(settings).backend(), AudioBackendKind::Null);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "no such sound card"));

    // With ALSOFT_DRIVERS=null the default device is OpenAL Soft's null output.
    settings.deviceName.clear();
    settings.maxHardwareVoices = 16;
    AudioEngine& engine = AudioEngine::Init(settings);
    EXPECT_EQ(engine.backend(), AudioBackendKind::OpenAL);
    EXPECT_EQ(engine.hardwareVoiceCount(), 16);
    AudioEngine::Shutdown();
    Debug::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace engine
