// The mixer as content: groups and exposed volumes from an AudioMixerAsset, sources routed to a group
// by their outputAudioMixerGroup, levels measured on the loopback backend, and the checks content gets.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/ScriptableObject.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/audio/AudioSceneFixture.h"

namespace engine::test {

// A sound described by a data asset, the way game code describes its sounds.
class TestSound : public ScriptableObject {
    ENGINE_CLASS(TestSound, ScriptableObject)
  public:
    Ref<AudioClipAsset> clip;
    AudioMixerGroup group;
};

// The string is what a data file gives as its "type", and the field names are its JSON keys, so
// they must match the Click.asset.json text used further down.
ENGINE_REGISTER(TestSound, "Test.Sound") {
    r.Field("clip", &TestSound::clip);
    r.Field("group", &TestSound::group);
}

namespace {

// Parameters come before the groups they name: the file is checked once it is whole.
constexpr const char* kMixer = R"({"type": "AudioMixerAsset",
    "exposedParameters": [{"name": "SoundVolume", "group": "Sound"}, {"name": "UiVolume", "group": "Ui"}],
    "groups": [{"name": "Sound"}, {"name": "Ui", "parent": "Sound"}, {"name": "Music", "volume": -80}]})";

// The decibel value that halves amplitude: 20 × log10(0.5) is about -6.02, and 10^(-6.02 / 20)
// gives 0.5 back.
const float kHalfDb = 20.0f * std::log10(0.5f);

// Loads one mixer and one scene whose source plays into it. Tests call Load first, change volumes
// through mixer_, then compare the rendered level with kFullLevel.
class MixerScene : public AudioSceneTest {
  protected:
    // A looping flat tone routed to `group` of the mixer.
    void Load(const std::string& group, const char* mixer = kMixer) {
        // The mixer goes in before the scene because the scene's outputAudioMixerGroup refers to
        // it by path and by group name.
        AddContent("audio/Game.asset.json", mixer);
        LoadScene("Mixed", R"([{"name": "Tone", "components": [{"type": "AudioSource", "loop": true,
            "clip": {"asset": "audio/tone.wav"},
            "outputAudioMixerGroup": {"mixer": {"asset": "audio/Game.asset.json"}, "group": ")" +
                               group + R"("}}]}])");
        std::string error;
        // Looks up the path the scene refers to, so volumes set through mixer_ act on the mixer
        // that the tone is routed to.
        mixer_ = dynamic_cast<AudioMixerAsset*>(ContentDatabase::FindAsset("audio/Game.asset.json", error));
        ASSERT_NE(mixer_, nullptr) << error;
    }

    // Null until Load has run. It is a plain pointer to an asset obtained from the content
    // database, and the fixture does not delete it.
    AudioMixerAsset* mixer_ = nullptr;
};

struct Setting {
    const char* label;
    // Applied in order, and a name may appear twice: silent_then_back sets UiVolume to -80 and
    // then to 0, and expects the last value to hold.
    std::vector<std::pair<const char*, float>> parameters;
    // Expected level as a fraction of kFullLevel, after the volumes along the group's chain up to
    // Master are multiplied together.
    float gain;
};
// GoogleTest finds this overload by argument type and prints the label for a failing row instead
// of the struct's raw bytes.
void PrintTo(const Setting& row, std::ostream* os) {
    *os << row.label;
}

// Uses WithParamInterface rather than TestWithParam because the fixture already derives from
// testing::Test, and a second Test base would be ambiguous.
class MixerVolumes : public MixerScene, public ::testing::WithParamInterface<Setting> {};

TEST_P(MixerVolumes, ExposedVolumesSetTheLevelOfTheGroupAndEverythingBelowIt) {
    const Setting& s = GetParam();
    // Ui is the deepest group in kMixer: its output passes through Sound and then Master, so one
    // tone shows the effect of all three volumes.
    Load("Ui");
    for (const auto& [name, db] : s.parameters) {
        EXPECT_TRUE(mixer_->SetFloat(name, db)) << name;
        // 999 lies outside the -80 to 20 volume range, so a parameter that returns no value fails
        // the comparison instead of passing as a real volume.
        EXPECT_NEAR(mixer_->GetFloat(name).value_or(999.0f), db, 1e-4f) << name;
    }
    EXPECT_NEAR(Settled(), s.gain * kFullLevel, 0.004f);
}

// For parent_and_own_half the tone passes Ui at 0.5, Sound at 0.5 and Master at 1, which gives
// 0.25. The labels become part of the test names, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, MixerVolumes,
    ::testing::Values(Setting{"untouched", {}, 1.0f},
                      Setting{"own_group_silent", {{"UiVolume", -80.0f}}, 0.0f},
                      Setting{"parent_silent", {{"SoundVolume", -80.0f}}, 0.0f},
                      Setting{"master_silent", {{"MasterVolume", -80.0f}}, 0.0f},
                      Setting{"own_half", {{"UiVolume", kHalfDb}}, 0.5f},
                      Setting{
                          "parent_and_own_half", {{"SoundVolume", kHalfDb}, {"UiVolume", kHalfDb}}, 0.25f},
                      Setting{"silent_then_back", {{"UiVolume", -80.0f}, {"UiVolume", 0.0f}}, 1.0f}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MixerScene, AGroupSilentInContentIsSilentFromTheStart) {
    Load("Music");
    EXPECT_LT(Settled(), 0.001f);
    // A silent group mutes its sources without stopping them, so the tone is still playing at zero
    // level.
    EXPECT_TRUE(Source("Tone")->isPlaying());
    // Not exposed: only listed names are reachable from code.
    LogCapture logs;
    // Music exists as a group, but kMixer's exposedParameters has no entry for it. The refused
    // call must warn and leave the level alone, which the last check measures.
    EXPECT_FALSE(mixer_->SetFloat("MusicVolume", 0.0f));
    EXPECT_FALSE(mixer_->GetFloat("MusicVolume"));
    EXPECT_TRUE(logs.Has(LogLevel::Warning, "no exposed parameter 'MusicVolume'"));
    EXPECT_LT(Settled(), 0.001f);
}

TEST_F(MixerScene, RoutingChangesWhilePlayingAndSurvivesACopy) {
    Load("Sound");
    // Silencing Ui while the tone is still in Sound must not be heard: a group's volume acts on
    // itself and the groups below it, not on its parent. The full level measured next confirms
    // that before the tone is rerouted.
    mixer_->SetFloat("UiVolume", -80.0f);
    AudioSource* tone = Source("Tone");
    ASSERT_NEAR(Settled(), kFullLevel, 0.004f);
    tone->SetOutputAudioMixerGroup(mixer_->FindGroup("Ui"));
    EXPECT_LT(Settled(), 0.001f);
    // An unknown name gives back an unset group, so callers can test isSet before routing a source
    // to it.
    EXPECT_FALSE(mixer_->FindGroup("Nope").isSet());

    // The copy must carry the route as well as the clip. If it fell back to Master it would sound
    // at full level, and the last check would fail.
    AudioSource* copy = Instantiate(tone);
    EXPECT_EQ(copy->outputAudioMixerGroup(), tone->outputAudioMixerGroup());
    // The copy is checked for playing after one engine step.
    Engine::Step();
    EXPECT_TRUE(copy->isPlaying());
    EXPECT_LT(Settled(), 0.001f);
}

TEST_F(MixerScene, ADataAssetNamesAClipAndAGroupThatASourcePlaysThrough) {
    Load("Sound");
    mixer_->SetFloat("UiVolume", kHalfDb);
    // Added after Load because its group refers to the mixer asset that Load puts in the database.
    AddContent("data/Click.asset.json", R"({"type": "Test.Sound", "clip": {"asset": "audio/tone.wav"},
        "group": {"mixer": {"asset": "audio/Game.asset.json"}, "group": "Ui"}})");
    std::string error;
    auto* sound = dynamic_cast<TestSound*>(ContentDatabase::FindAsset("data/Click.asset.json", error));
    ASSERT_NE(sound, nullptr) << error;
    // Pointer equality shows that the data asset and the scene share one mixer, so the UiVolume
    // set above also applies to sounds routed through this asset.
    EXPECT_EQ(sound->group.mixer(), mixer_);
    EXPECT_EQ(sound->group.name(), "Ui");

    AudioSource* tone = Source("Tone");
    tone->SetClip(sound->clip.get());
    tone->SetOutputAudioMixerGroup(sound->group);
    tone->Play();
    // Ui is at half and Sound is untouched, giving 0.5 × 1. A leftover from the earlier playback
    // through Sound would raise the level above that.
    EXPECT_NEAR(Settled(), 0.5f * kFullLevel, 0.004f);
}

// The engine's mixer is emptied by a reset and replaced by Init; the asset puts its groups back with
// the volumes last set through it.
TEST_F(MixerScene, VolumesSurviveANewOrResetEngine) {
    Load("Ui");
    mixer_->SetFloat("SoundVolume", -80.0f);
    AudioSource* tone = Source("Tone");

    engine_->Reset();
    // The reset dropped the voice and the mixer's groups. Playing again must bring back both,
    // including SoundVolume at -80, hence a playing source with no level.
    tone->Play();
    EXPECT_TRUE(tone->isPlaying());
    EXPECT_LT(Settled(), 0.001f);

    AudioEngine::Shutdown();
    mixer_->SetFloat("SoundVolume", 0.0f);  // waits in the asset: there is no engine
    mixer_->SetFloat("UiVolume", kHalfDb);
    Open(AudioBackendKind::Loopback);
    // One step is enough to put the asset's groups and volumes into the new engine's mixer, before
    // the source plays again.
    Engine::Step();
    // Reads the engine's own mixer rather than the asset, which would return its stored value even
    // if nothing had been handed over.
    EXPECT_NEAR(engine_->mixer().GetFloat("UiVolume").value_or(999.0f), kHalfDb, 1e-4f);
    tone->Play();
    // SoundVolume was last set to 0 dB and UiVolume to half, so 1 × 0.5 is expected. Had the older
    // -80 come back, the tone would be silent.
    EXPECT_NEAR(Settled(), 0.5f * kFullLevel, 0.004f);
}

struct BadContent {
    const char* label;
    // Serves twice: as the path the text is added under, and as the file the error must name.
    const char* file;
    const char* text;
    const char* path;
    // A fragment that the error message must contain, not the whole message.
    const char* message;
};
void PrintTo(const BadContent& row, std::ostream* os) {
    *os << row.label;
}

class MixerContentErrors : public AudioSceneTest, public ::testing::WithParamInterface<BadContent> {};

TEST_P(MixerContentErrors, NameTheFileTheFieldAndTheProblem) {
    const BadContent& bad = GetParam();
    // The output rows refer to this valid mixer, so the fault in the row itself is the single
    // error they can give.
    AddContent("audio/Game.asset.json", kMixer);
    ContentErrors errors;
    Debug::SetConsoleEnabled(false);
    EXPECT_FALSE(ContentDatabase::AddFile(bad.file, bad.text, errors));
    Debug::SetConsoleEnabled(true);
    // The message looks at errors[0] only when there is one, since this assertion also fails on an
    // empty list.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0].ToString());
    EXPECT_EQ(errors[0].file, bad.file);
    EXPECT_EQ(errors[0].path, bad.path);
    EXPECT_NE(errors[0].message.find(bad.message), std::string::npos) << errors[0].message;
}

// Both macros rely on adjacent string literals being joined at compile time, so their argument
// must itself be a literal. The result can then be stored as a const char* with nothing to keep
// alive.
#define MIXER(body) R"({"type": "AudioMixerAsset", )" body "}"
#define OUTPUT(value)                                                                                      \
    R"({"name": "S", "objects": [{"components": [{"type": "AudioSource", "outputAudioMixerGroup": )" value \
    "}]}]}"

// The first rows break the mixer file and the output rows break a scene's reference to one.
// Parents must be listed before their children, which also rules out a group naming itself. Where
// a required name is missing, the path still points at the absent field, as in groups[0].name. The
// parameter_twice row uses Master because that group exists without being listed, leaving the
// repeated name as the sole fault.
INSTANTIATE_TEST_SUITE_P(
    Table, MixerContentErrors,
    ::testing::Values(
        BadContent{"master_listed", "audio/M.asset.json", MIXER(R"("groups": [{"name": "Master"}])"),
                   "groups[0].name", "Master is the root"},
        BadContent{"unnamed", "audio/M.asset.json", MIXER(R"("groups": [{"parent": "Master"}])"),
                   "groups[0].name", "needs a name"},
        BadContent{"duplicate", "audio/M.asset.json", MIXER(R"("groups": [{"name": "A"}, {"name": "A"}])"),
                   "groups[1].name", "already named 'A'"},
        BadContent{"parent_later", "audio/M.asset.json",
                   MIXER(R"("groups": [{"name": "A", "parent": "B"}, {"name": "B"}])"), "groups[0].parent",
                   "neither Master nor a group listed before"},
        BadContent{"own_parent", "audio/M.asset.json", MIXER(R"("groups": [{"name": "A", "parent": "A"}])"),
                   "groups[0].parent", "'A'"},
        BadContent{"too_loud", "audio/M.asset.json", MIXER(R"("groups": [{"name": "A", "volume": 30}])"),
                   "groups[0].volume", "between -80 and 20"},
        BadContent{"unknown_field", "audio/M.asset.json", MIXER(R"("groups": [{"name": "A", "gain": 1}])"),
                   "groups[0].gain", "no field 'gain'"},
        BadContent{
            "parameter_group", "audio/M.asset.json",
            MIXER(R"("groups": [{"name": "A"}], "exposedParameters": [{"name": "P", "group": "Nope"}])"),
            "exposedParameters[0].group", "no group 'Nope'"},
        BadContent{
            "parameter_twice", "audio/M.asset.json",
            MIXER(
                R"("exposedParameters": [{"name": "P", "group": "Master"}, {"name": "P", "group": "Master"}])"),
            "exposedParameters[1].name", "'P' is already exposed"},
        BadContent{
            "master_volume_elsewhere", "audio/M.asset.json",
            MIXER(
                R"("groups": [{"name": "A"}], "exposedParameters": [{"name": "MasterVolume", "group": "A"}])"),
            "exposedParameters[0].name", "always Master's volume"},
        BadContent{"output_unknown_group", "scenes/S.scene.json",
                   OUTPUT(R"({"mixer": {"asset": "audio/Game.asset.json"}, "group": "Nope"})"),
                   "objects[0].components[0].outputAudioMixerGroup.group", "has no group 'Nope'"},
        BadContent{"output_a_string", "scenes/S.scene.json", OUTPUT(R"("Sound")"),
                   "objects[0].components[0].outputAudioMixerGroup", "a mixer group"},
        BadContent{"output_without_mixer", "scenes/S.scene.json", OUTPUT(R"({"group": "Sound"})"),
                   "objects[0].components[0].outputAudioMixerGroup", "needs a \"mixer\""},
        BadContent{"output_missing_mixer", "scenes/S.scene.json",
                   OUTPUT(R"({"mixer": {"asset": "audio/None.asset.json"}, "group": "Sound"})"),
                   "objects[0].components[0].outputAudioMixerGroup.mixer", "audio/None.asset.json"},
        BadContent{"output_mixer_is_a_sound", "scenes/S.scene.json",
                   OUTPUT(R"({"mixer": {"asset": "audio/tone.wav"}, "group": "Sound"})"),
                   "objects[0].components[0].outputAudioMixerGroup.mixer", "AudioClipAsset"},
        BadContent{"output_extra_key", "scenes/S.scene.json",
                   OUTPUT(R"({"mixer": {"asset": "audio/Game.asset.json"}, "group": "Sound", "volume": 1})"),
                   "objects[0].components[0].outputAudioMixerGroup.volume", "unknown key"}),
    [](const auto& info) { return std::string(info.param.label); });

#undef MIXER
#undef OUTPUT

}  // namespace
}  // namespace engine::test
