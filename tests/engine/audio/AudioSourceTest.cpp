// AudioSource and AudioListener in scenes from content, heard through the loopback backend: levels
// follow the objects' transforms, enabling, one-shots and the listener's volume; clocks run on real
// time on the Null backend.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRolloff.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStartup.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/audio/AudioSceneFixture.h"

namespace engine::test {
namespace {

// A listener object and a looping tone source with the given extra fields, `distance` metres away.
std::string ListenerAndTone(float distance, const std::string& sourceFields) {
    // The extra fields land straight after "loop": true, so sourceFields must be empty or begin
    // with a comma. The listener has no position entry; the tone is moved along x only.
    return R"([{"name": "Ears", "components": [{"type": "AudioListener"}]},
               {"name": "Tone", "position": [)" +
           std::to_string(distance) + R"(, 0, 0], "components": [{"type": "AudioSource",
                  "clip": {"asset": "audio/tone.wav"}, "loop": true)" +
           sourceFields + "}]}]";
}

// With no spatialBlend in the scene the source is flat, so neither 250 m nor the listener's later
// move may change its level.
TEST_F(AudioSceneTest, PlayOnAwakePlaysAFlatSourceAtFullLevelWherever) {
    LoadScene("Flat", ListenerAndTone(250.0f, ""));
    AudioSource* tone = Source("Tone");
    ASSERT_NE(tone, nullptr);
    ASSERT_NE(tone->clip(), nullptr);
    EXPECT_NEAR(tone->clip()->length(), 1.0f, 1e-4f);
    EXPECT_TRUE(tone->isPlaying());
    EXPECT_NEAR(Settled(), kFullLevel, 0.003f);

    GameObject::Find("Ears")->transform()->SetPosition({-300, 20, 0});
    // The move is followed by a frame, because the audio hook that picks up transforms runs in the
    // step.
    Engine::Step();
    EXPECT_NEAR(Settled(), kFullLevel, 0.003f);
}

TEST_F(AudioSceneTest, WithoutPlayOnAwakeNothingPlaysUntilPlay) {
    LoadScene("Quiet", ListenerAndTone(0.0f, R"(, "playOnAwake": false)"));
    AudioSource* tone = Source("Tone");
    EXPECT_FALSE(tone->isPlaying());
    EXPECT_LT(Settled(), 0.001f);
    // No frame is stepped between Play and the measurement: the call itself must start the voice.
    tone->Play();
    EXPECT_NEAR(Settled(), kFullLevel, 0.003f);
}

// One row of the falloff test: the source's rolloff settings and how far the listener walks from
// it, in metres.
struct Falloff {
    const char* label;
    const char* rolloff;
    float minDistance;
    float maxDistance;
    float distance;
};
// GoogleTest finds this by argument-dependent lookup and prints the label for a row instead of its
// raw bytes.
void PrintTo(const Falloff& row, std::ostream* os) {
    *os << row.label;
}

class SourceFalloff : public AudioSceneTest, public ::testing::WithParamInterface<Falloff> {};

// The source stands still; the listener object walks away from it and back.
TEST_P(SourceFalloff, PositionalSourceFadesWithTheListenersDistance) {
    const Falloff& f = GetParam();
    // spatialBlend 1 makes the source fully positional, so the distance gain applies undiluted.
    // Listener and source start at the same point.
    LoadScene("Falloff",
              ListenerAndTone(0.0f, std::string(R"(, "spatialBlend": 1, "rolloffMode": ")") + f.rolloff +
                                        R"(", "minDistance": )" + std::to_string(f.minDistance) +
                                        R"(, "maxDistance": )" + std::to_string(f.maxDistance)));
    Transform* ears = GameObject::Find("Ears")->transform();
    ears->SetPosition({0, 0, f.distance});
    Engine::Step();
    const AudioRolloff rolloff =
        std::string(f.rolloff) == "Linear" ? AudioRolloff::Linear : AudioRolloff::Logarithmic;
    // For linear_half the gain is (12 - 7)/(12 - 2) = 0.5, so about 0.177 is expected. For
    // log_past_max the distance is held at 5 m, which gives 1/5 = 0.2 and about 0.071.
    const float expected =
        kFullLevel * DistanceAttenuation(rolloff, f.distance, f.minDistance, f.maxDistance);
    // The fixed part of the tolerance still leaves room when the expected level is 0, as in
    // linear_past_max; the 3% grows with the louder rows.
    EXPECT_NEAR(Settled(), expected, 0.004f + 0.03f * expected);

    // The source follows its own transform too: brought to the listener it is at full level.
    GameObject::Find("Tone")->transform()->SetPosition({0, 0, f.distance});
    Engine::Step();
    EXPECT_NEAR(Settled(), kFullLevel, 0.004f);
}

// The rows cover both curves inside their range and past the maximum, plus a listener closer than
// the minimum distance, where the gain stays at 1. Labels become part of the test names, so they
// must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rolloffs, SourceFalloff,
                         ::testing::Values(Falloff{"log_double", "Logarithmic", 1, 500, 2},
                                           Falloff{"log_far", "Logarithmic", 1, 500, 8},
                                           Falloff{"log_near_min", "Logarithmic", 4, 500, 3},
                                           Falloff{"log_past_max", "Logarithmic", 1, 5, 20},
                                           Falloff{"linear_half", "Linear", 2, 12, 7},
                                           Falloff{"linear_past_max", "Linear", 2, 12, 30}),
                         [](const auto& info) { return std::string(info.param.label); });

// One way to silence a playing source and the way to bring it back. The function pointers are
// filled from lambdas, which must therefore capture nothing.
struct Silencing {
    const char* label;
    void (*silence)(AudioSource&);
    void (*restore)(AudioSource&);  // null: gone for good
    bool playsOn = false;           // silent but still playing
};
void PrintTo(const Silencing& row, std::ostream* os) {
    *os << row.label;
}

class SourceSilencing : public AudioSceneTest, public ::testing::WithParamInterface<Silencing> {};

TEST_P(SourceSilencing, ASourceThatIsNotLiveIsSilentAndPlaysAgainWhenEnabled) {
    const Silencing& s = GetParam();
    LoadScene("Silencing", ListenerAndTone(0.0f, ""));
    AudioSource* tone = Source("Tone");
    // The source has to be heard first, or the silence measured later would prove nothing.
    ASSERT_NEAR(Settled(), kFullLevel, 0.003f);
    s.silence(*tone);
    Engine::Step();
    EXPECT_LT(Settled(), 0.001f);
    // After the destroying rows have been stepped, tone no longer points to a live component. The
    // test therefore looks only at the engine's voice count and returns before using the pointer
    // again.
    if (!s.restore) {
        EXPECT_EQ(engine_->voiceCount(), 0);
        return;
    }
    // Of the rows that can be restored, only mute expects isPlaying to stay true while nothing is
    // heard.
    EXPECT_EQ(tone->isPlaying(), s.playsOn);
    s.restore(*tone);  // playOnAwake plays it again
    Engine::Step();
    EXPECT_TRUE(tone->isPlaying());
    EXPECT_NEAR(Settled(), kFullLevel, 0.003f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SourceSilencing,
    ::testing::Values(
        Silencing{"disable_component", [](AudioSource& a) { a.SetEnabled(false); },
                  [](AudioSource& a) { a.SetEnabled(true); }},
        Silencing{"deactivate_object", [](AudioSource& a) { a.gameObject()->SetActive(false); },
                  [](AudioSource& a) { a.gameObject()->SetActive(true); }},
        Silencing{"deactivate_parent",
                  [](AudioSource& a) {
                      // The tone goes under Ears, so its own active flag stays on and only the
                      // parent's switches it off. Ears also carries the listener, which goes
                      // inactive and comes back along with the tone.
                      GameObject* parent = GameObject::Find("Ears");
                      a.transform()->SetParent(parent->transform());
                      parent->SetActive(false);
                  },
                  [](AudioSource& a) { a.transform()->parent()->gameObject()->SetActive(true); }},
        Silencing{"stop", [](AudioSource& a) { a.Stop(); }, [](AudioSource& a) { a.Play(); }},
        Silencing{"pause", [](AudioSource& a) { a.Pause(); }, [](AudioSource& a) { a.UnPause(); }},
        Silencing{"mute", [](AudioSource& a) { a.SetMute(true); }, [](AudioSource& a) { a.SetMute(false); },
                  true},
        Silencing{"destroy_object", [](AudioSource& a) { Destroy(a.gameObject()); }, nullptr},
        Silencing{"destroy_component", [](AudioSource& a) { Destroy(&a); }, nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioSceneTest, ADisabledSourceRefusesToPlayWithAWarning) {
    LoadScene("Off", ListenerAndTone(0.0f, R"(, "playOnAwake": false)"));
    AudioSource* tone = Source("Tone");
    tone->SetEnabled(false);
    // Capturing starts after the source is disabled; Play and PlayOneShot must then each log one
    // warning, which makes the count of 2.
    LogCapture logs;
    tone->Play();
    tone->PlayOneShot(tone->clip());
    EXPECT_EQ(logs.Count(LogLevel::Warning, "disabled audio source"), 2);
    EXPECT_LT(Settled(), 0.001f);
}

TEST_F(AudioSceneTest, PlayOneShotPlaysOverTheClipAndEndsOnItsOwn) {
    LoadScene("Shots", R"([{"name": "Ears", "components": [{"type": "AudioListener"}]},
        {"name": "Gun", "components": [{"type": "AudioSource", "playOnAwake": false}]}])");
    AudioSource* gun = Source("Gun");
    std::string error;
    auto* blip = dynamic_cast<AudioClipAsset*>(ContentDatabase::FindAsset("audio/blip.wav", error));
    ASSERT_NE(blip, nullptr) << error;

    // The Gun has no clip of its own, so what is measured comes from the one-shot alone. The 0.06
    // s window lies wholly inside the 0.1 s blip, so no trailing silence lowers the RMS.
    gun->PlayOneShot(blip, 0.5f);
    EXPECT_FALSE(gun->isPlaying());  // one-shots are not the source's clip
    EXPECT_NEAR(Level(0.06f), 0.5f * kFullLevel, 0.01f);
    // Together with the 0.06 s already rendered this reaches 0.16 s.
    Level(0.1f);  // past the blip's 0.1 s
    Engine::Step();
    EXPECT_LT(Settled(), 0.001f);

    // Two at once add up; stopping the source ends them.
    gun->PlayOneShot(blip, 0.25f);
    // Both shots start before anything is rendered, so the two equal sines are in phase and their
    // amplitudes add: 0.25 + 0.25 = 0.5.
    gun->PlayOneShot(blip, 0.25f);
    EXPECT_NEAR(Level(0.06f), 0.5f * kFullLevel, 0.01f);
    gun->Stop();
    EXPECT_LT(Settled(), 0.001f);

    LogCapture logs;
    gun->PlayOneShot(nullptr);
    EXPECT_TRUE(logs.Has(LogLevel::Warning, "PlayOneShot was given no clip"));
}

TEST_F(AudioSceneTest, TheFirstEnabledListenerIsHeardAndTwoGiveAWarning) {
    LoadScene("Ears", ListenerAndTone(10.0f, R"(, "spatialBlend": 1)"));
    // At 10 m with a minimum distance of 1 the gain is 1/10, so about 0.035 is expected. The scene
    // sets no rolloff fields, so these arguments have to match the source's defaults.
    const float far = kFullLevel * DistanceAttenuation(AudioRolloff::Logarithmic, 10.0f, 1.0f, 500.0f);
    ASSERT_NEAR(Settled(), far, 0.004f);

    LogCapture logs;
    GameObject* second = GameObject::Create("SecondEars");
    // The second listener stands right at the source. If it were the one heard, the level would
    // jump to full, which tells the two cases clearly apart.
    second->transform()->SetPosition({10, 0, 0});
    second->AddComponent<AudioListener>();
    EXPECT_TRUE(logs.Has(LogLevel::Warning, "2 audio listeners are enabled"));
    Engine::Step();
    EXPECT_NEAR(Settled(), far, 0.004f);  // still heard from the first

    // Deactivating the first object takes its listener out of the running, and hearing passes to
    // the one still enabled.
    GameObject::Find("Ears")->SetActive(false);
    Engine::Step();
    EXPECT_NEAR(Settled(), kFullLevel, 0.004f);  // now from the second, at the source
}

TEST_F(AudioSceneTest, ListenerVolumeScalesEverythingAndOutlivesListeners) {
    LoadScene("Volume", ListenerAndTone(0.0f, ""));
    // The volume is static on AudioListener and belongs to no instance, which is why it can still
    // be read and heard after the only listener is destroyed.
    AudioListener::SetVolume(0.5f);
    Engine::Step();
    EXPECT_NEAR(Settled(), 0.5f * kFullLevel, 0.004f);
    Destroy(GameObject::Find("Ears"));
    Engine::Step();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    EXPECT_NEAR(Settled(), 0.5f * kFullLevel, 0.004f);
    // A volume above the range is stored as 1, not refused.
    AudioListener::SetVolume(7.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(AudioSceneTest, ThreeHundredSourcesAllPlayAndAllStop) {
    // Replaces the engine from SetUp before the scene loads, this time with 16 hardware voices, so
    // that most of the crowd has to be virtual.
    Open(AudioBackendKind::Loopback, 16);
    LoadScene("Crowd", ListenerAndTone(1.0f, R"(, "spatialBlend": 1)"));
    AudioSource* first = Source("Tone");
    std::vector<AudioSource*> sources{first};
    LogCapture logs;
    // The copies stand on a grid 40 wide: i = 299 lands at x = 19, z = 7. The original is already
    // in the list, so 299 copies make 300 sources.
    for (int i = 1; i < 300; ++i)
        sources.push_back(Instantiate(first,
                                      Vector3{static_cast<float>(i % 40), 0, static_cast<float>(i / 40)},
                                      Quaternion::identity()));
    Engine::Steps(3);
    for (AudioSource* s : sources)
        EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(engine_->playingVoiceCount(), 300);
    // Voices beyond the 16 hardware ones still count as playing: 300 - 16 = 284 are virtual.
    EXPECT_EQ(engine_->virtualVoiceCount(), 300 - 16);
    EXPECT_GT(Settled(), 0.01f);
    EXPECT_EQ(logs.Count(LogLevel::Error), 0);
    // Running out of hardware voices is normal operation and must not log anything.
    EXPECT_EQ(logs.Count(LogLevel::Warning), 0);

    for (AudioSource* s : sources)
        Destroy(s->gameObject());
    Engine::Step();
    EXPECT_EQ(engine_->voiceCount(), 0);
    EXPECT_LT(Settled(), 0.001f);
}

// Clocks: the Null backend of a headless run advances voices by the frame's real delta.
TEST_F(AudioSceneTest, SourcesRunOnRealTimeWhileTheGameIsPaused) {
    // This swaps in another engine without updating the fixture's engine_, so this test goes
    // through AudioEngine::Get() and reads clocks instead of rendering levels.
    audio::InitForApp(true);
    ASSERT_EQ(AudioEngine::Get().backend(), AudioBackendKind::Null);
    LoadScene("Clock", ListenerAndTone(0.0f, R"(, "playOnAwake": false)"));
    AudioSource* tone = Source("Tone");
    // The position is set before Play, and playback must begin there and not at 0.
    tone->SetTime(0.25f);
    EXPECT_NEAR(tone->time(), 0.25f, 1e-4f);
    tone->Play();
    Time::SetTimeScale(0.0f);
    // The clip moves from 0.25 to 0.45 s, although a time scale of 0 stops game time.
    Engine::Steps(12);  // 0.2 s of real time, none of game time
    EXPECT_TRUE(tone->isPlaying());
    EXPECT_NEAR(tone->time(), 0.45f, 0.002f);

    // The game pauses its sounds itself.
    tone->Pause();
    // The same twelve frames now leave the clock at 0.45 s, since a paused source keeps its place.
    Engine::Steps(12);
    EXPECT_FALSE(tone->isPlaying());
    EXPECT_NEAR(tone->time(), 0.45f, 0.002f);
    tone->UnPause();
    // Six frames are 0.1 s, which takes the clock from 0.45 to 0.55 s.
    Engine::Steps(6);
    EXPECT_NEAR(tone->time(), 0.55f, 0.002f);

    // A clip that does not loop ends and rewinds.
    tone->SetLoop(false);
    // Thirty frames are 0.5 s, and 0.55 + 0.5 = 1.05 s runs past the end of the 1 s tone.
    Engine::Steps(30);
    EXPECT_FALSE(tone->isPlaying());
    EXPECT_FLOAT_EQ(tone->time(), 0.0f);
}

// No frame is stepped after any setter, so each change has to reach the playing voice by the time
// output is rendered.
TEST_F(AudioSceneTest, SettingsChangedWhilePlayingReachTheVoice) {
    LoadScene("Live", ListenerAndTone(4.0f, ""));
    AudioSource* tone = Source("Tone");
    tone->SetVolume(0.5f);
    EXPECT_NEAR(Settled(), 0.5f * kFullLevel, 0.004f);
    tone->SetSpatialBlend(1.0f);
    // At 4 m with a minimum distance of 1 the logarithmic gain is 1/4, on top of the volume of
    // 0.5.
    EXPECT_NEAR(Settled(), 0.5f * kFullLevel * 0.25f, 0.004f);
    // With the minimum raised to 8 m the source at 4 m lies inside it, and the distance gain
    // returns to 1.
    tone->SetMinDistance(8.0f);
    EXPECT_NEAR(Settled(), 0.5f * kFullLevel, 0.004f);
    // Taking the clip away also stops the source.
    tone->SetClip(nullptr);
    EXPECT_FALSE(tone->isPlaying());
    EXPECT_LT(Settled(), 0.001f);
}

}  // namespace
}  // namespace engine::test
