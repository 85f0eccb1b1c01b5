// Game sounds: the per-clip player limits of AudioManager, pooled players and their timed stops, the
// count given back when a play is cut off, the sound volume, and the small sound components. Sounds are
// the generated clips of content/audio, copied into a content folder per test; audio runs on the Null
// backend (voices keep their clocks, nothing is heard).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Button.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/AudioPlayer3D.h"
#include "game/core/audio/ButtonAudio.h"
#include "game/core/audio/SimpleAudio.h"
#include "game/core/audio/SoundRepeater.h"
#include "game/core/pool/PoolManager.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using testsupport::AddContent;

using testsupport::LoadScene;

// Gives the asynchronous unload at most ten frames to finish, so a stuck unload fails the test
// instead of hanging it. The check is non-fatal: the calling test carries on after a failure here.
void UnloadScene(const std::string& name) {
    auto op = SceneManager::UnloadSceneAsync(name);
    for (int i = 0; i < 10 && !op->isDone(); ++i)
        Engine::Step();
    EXPECT_TRUE(op->isDone()) << name;
}

// Steps frames until `seconds` of game time have passed (at least one frame).
void Wait(float seconds) {
    // The deadline is in game time, so the time scale must be above zero here. With a scale of 0
    // the clock stands still and the loop would not end, which is why paused stretches are stepped
    // by frame count instead.
    const double until = Time::time() + seconds;
    do {
        Engine::Step();
    } while (Time::time() < until);
}

// A sound asset in the test content: `clip` is a file of content/audio.
std::string Sound(const std::string& clip, int limit, bool loop = false, float volume = 1) {
    // Sound("blip.wav", 1) yields a clip reference to audio/blip.wav with _playersLimit 1, _loop
    // false and _volume 1. The loop flag is written out as a word because streaming a bool would
    // give 0 or 1, which is not a JSON boolean.
    std::ostringstream s;
    s << R"({"type": "AudioClipSO", "_clip": {"asset": "audio/)" << clip << R"("}, "_playersLimit": )"
      << limit << R"(, "_loop": )" << (loop ? "true" : "false") << R"(, "_volume": )" << volume
      << R"(, "_group": {"mixer": {"asset": "audio/Mixer.asset.json"}, "group": "Sound"}})";
    return s.str();
}

// Looks the asset up by its content path, so "Once" becomes sounds/Once.asset.json. An unknown
// path or an asset of another type records a failure and returns null; callers go on with that
// null, since the check does not end the test.
AudioClipSO* Asset(const std::string& name) {
    std::string error;
    auto* sound =
        dynamic_cast<AudioClipSO*>(ContentDatabase::FindAsset("sounds/" + name + ".asset.json", error));
    EXPECT_TRUE(sound) << name << ": " << error;
    return sound;
}

// The services of a small game: the player pool, and the manager with its mixer.
const char* kServiceObjects = R"([
  {"name": "PoolManager", "components": [{"type": "PoolManager"}], "children": [
    {"name": "AudioPlayerPool", "components": [{"type": "Pool", "_poolType": "AudioPlayer",
      "_maxCapacity": 8, "_template": {"template": "templates/AudioPlayer.template.json"}}]}]},
  {"name": "AudioManager", "components": [{"type": "AudioManager",
    "_audioMixer": {"asset": "audio/Mixer.asset.json"}}]}])";

// Gives each test its own content folder and a silent audio engine. SetUp builds content but loads
// no scene, so a test picks between LoadServices and a scene without services. Manager and
// PlayerPool depend on that choice.
class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The last argument 0 keeps a driver choice already present in the environment. The
        // variable has to be set before AudioEngine::Init, because OpenAL Soft reads it when it
        // opens its device.
        ASSERT_EQ(setenv("ALSOFT_DRIVERS", "null", 0), 0);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterized suites and tests carry slashes in their names, as in Rows/AudioLimitTest.
        // These become underscores so the name stays a single folder, and the process id in the
        // path keeps test processes running in parallel apart.
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        root_ = fs::temp_directory_path() / ("game-audio-" + std::to_string(getpid()) + "-" + name);
        // SetUp can run more than once in a test, as the repeater's row loop does, and then the
        // folder is already there. Without this removal copy_file would throw on the clips that
        // exist.
        fs::remove_all(root_);
        fs::create_directories(root_ / "audio");
        for (const char* clip : {"tone.wav", "blip.wav", "hum_loop.wav"})
            fs::copy_file(fs::path(DefaultContentRoot()) / "audio" / clip, root_ / "audio" / clip);
        ContentErrors errors;
        // The clips must be in the folder before this call, since it reads the directory as it
        // stands. The JSON assets added further down refer to those clips by their path below the
        // root, such as audio/blip.wav.
        ASSERT_TRUE(ContentDatabase::LoadDirectory(root_.string(), errors));

        AudioSettings settings;
        settings.backend = AudioBackendKind::Null;
        AudioEngine::Init(settings);

        // The group name must match the one Sound() writes into each asset, and the exposed
        // parameter is the one the volume test reads back.
        AddContent("audio/Mixer.asset.json", R"({"type": "AudioMixerAsset", "groups": [{"name": "Sound"}],
          "exposedParameters": [{"name": "SoundVolume", "group": "Sound"}]})");
        // The template is inactive and its source does not play on awake, so an instance stays
        // silent until a play activates it and starts the source.
        AddContent("templates/AudioPlayer.template.json", R"({"name": "AudioPlayer", "active": false,
          "components": [{"type": "AudioSource", "playOnAwake": false}, {"type": "AudioPlayer"}]})");
        // Once and Three use the same blip with limits 1 and 3. The shared-count rows depend on
        // this, because counts are kept for the clip and not for the asset.
        AddContent("sounds/Once.asset.json", Sound("blip.wav", 1));  // 0.1 s
        AddContent("sounds/Three.asset.json", Sound("blip.wav", 3));
        AddContent("sounds/Zero.asset.json", Sound("tone.wav", 0));  // 1 s
        // Loop differs from Once in clip, loop flag and volume, so a test can tell whether a
        // reused player took over every one of these settings.
        AddContent("sounds/Loop.asset.json", Sound("hum_loop.wav", 1, true, 0.25f));
        AddContent("sounds/NoClip.asset.json", R"({"type": "AudioClipSO"})");
        AddContent("scenes/Service.scene.json",
                   std::string(R"({"name": "Service", "objects": )") + kServiceObjects + "}");
        AddContent("scenes/Level.scene.json", R"({"name": "Level", "objects": [{"name": "Ground"}]})");
    }

    // Audio is shut down before its clip files are removed. The error_code overload keeps a failed
    // removal from throwing out of the teardown.
    void TearDown() override {
        AudioEngine::Shutdown();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // The assertion leaves just this helper when it fails, not the test that called it. Single
    // mode replaces whatever scenes were loaded, so a second call would also start with a new
    // manager.
    void LoadServices() {
        LoadScene("Service", LoadSceneMode::Single);
        ASSERT_TRUE(AudioManager::Instance);
    }

    // Manager and PlayerPool dereference without a check, so a services scene must be loaded
    // first. The instance is fetched anew on each call, which keeps it right after the scene has
    // been replaced.
    static AudioManager& Manager() { return *AudioManager::Instance; }
    static Pool* PlayerPool() { return GameObject::Find("AudioPlayerPool")->GetComponent<Pool>(); }

    fs::path root_;
};

// One run of plays, stops and waits, separated by spaces: "play:Once" (a play of sounds/Once), "stop:N"
// (Stop on the player of the N-th play), "wait:S" (S seconds of game time), "pause"/"resume" (time scale
// 0 / 1, with half a second of real frames while paused). `plays` shows each play's outcome: p played,
// - refused.
struct LimitRow {
    const char* name;
    const char* steps;
    const char* plays;
};

// GoogleTest finds this overload through the argument's type and prints the row's name in a
// failure instead of the bytes of the struct.
void PrintTo(const LimitRow& row, std::ostream* os) {
    *os << row.name;
}

// The rows supply the parameter and AudioTest the content, so each row runs as a test of its own
// with a fresh SetUp and its own folder.
class AudioLimitTest : public AudioTest, public ::testing::WithParamInterface<LimitRow> {};

TEST_P(AudioLimitTest, PlaysAndRefusals) {
    LoadServices();
    const LimitRow& row = GetParam();
    // Refused plays are stored too, as null, so the number in "stop:N" counts every play step from
    // zero and not just those that succeeded.
    std::vector<AudioPlayer*> players;
    std::string plays;
    std::istringstream steps(row.steps);
    for (std::string step; steps >> step;) {
        // A step without a colon is taken whole, because substr with npos runs to the end: "pause"
        // gives op "pause" and an empty arg, while "play:Once" gives "play" and "Once".
        const std::string op = step.substr(0, step.find(':'));
        const std::string arg = step.find(':') == std::string::npos ? "" : step.substr(step.find(':') + 1);
        if (op == "play") {
            AudioPlayer* player = Manager().PlaySound(Asset(arg));
            players.push_back(player);
            plays += std::string(plays.empty() ? "" : " ") + (player ? "p" : "-");
        } else if (op == "stop") {
            // A number beyond the plays so far makes at() throw, and the assertion below rejects a
            // stop aimed at a refused play. Either way a mistyped row fails instead of passing
            // unnoticed.
            AudioPlayer* player = players.at(size_t(std::stoi(arg)));
            ASSERT_TRUE(player) << step;
            player->Stop();
        } else if (op == "wait") {
            Wait(std::stof(arg));
        } else if (op == "pause") {
            // Thirty frames stand for half a second at 60 frames per second. That is well past the
            // 0.1 s blip, so a stop timed by frames instead of game time would already have run.
            Time::SetTimeScale(0);
            for (int i = 0; i < 30; ++i)
                Engine::Step();
        } else if (op == "resume") {
            Time::SetTimeScale(1);
        } else {
            FAIL() << "unknown step " << step;
        }
    }
    EXPECT_EQ(plays, row.plays);
}

// For the shared count, Once raises the blip's count to 1 and its second play is refused; Three
// still finds 1 below 3, plays twice up to 3, and is then refused. In the last row two plays and
// one stop leave a count of 1, so two more plays fit and the third is refused. Had the second stop
// also counted, that last play would have gone through.
const LimitRow kLimitRows[] = {
    {"LimitOneRefusesASecondPlay", "play:Once play:Once", "p -"},
    {"LimitOnePlaysAgainOnceTheClipHasEnded", "play:Once wait:0.15 play:Once", "p p"},
    {"LimitOnePlaysAgainAfterStop", "play:Once stop:0 play:Once", "p p"},
    {"LimitZeroLetsTheFirstPlayOfAnUncountedClipThrough", "play:Zero play:Zero", "p -"},
    {"LimitZeroRefusesOnceTheClipIsCountedEvenAtZero", "play:Zero stop:0 play:Zero", "p -"},
    {"TwoAssetsShareTheClipsCountEachWithItsLimit", "play:Once play:Once play:Three play:Three play:Three",
     "p - p p -"},
    {"AStopGivesOneBackToTheSharedCount", "play:Three play:Three play:Three stop:1 play:Once play:Three",
     "p p p - p"},
    {"ALoopingClipKeepsItsCountUntilStopped", "play:Loop wait:2 play:Loop stop:0 play:Loop", "p - p"},
    {"TheTimedStopWaitsForGameTime", "play:Once pause play:Once resume wait:0.15 play:Once", "p - p"},
    {"ASecondStopOnAReturnedPlayerGivesNothingBack",
     "play:Three play:Three stop:0 stop:0 play:Three play:Three play:Three", "p p p p -"},
};

// Row names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rows, AudioLimitTest, ::testing::ValuesIn(kLimitRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one player through its life: lent out and configured, still busy before the clip's end,
// returned by its timed stop, then lent again for another asset. The later steps depend on the
// state the earlier ones leave.
TEST_F(AudioTest, APlayerPlaysTheAssetOnItsSourceAndGoesBackToThePoolAfterTheClipsLength) {
    LoadServices();
    AudioClipSO* once = Asset("Once");
    AudioPlayer* player = Manager().PlaySound(once);
    ASSERT_TRUE(player);
    AudioSource* source = player->GetComponent<AudioSource>();
    EXPECT_TRUE(player->gameObject()->activeSelf());
    EXPECT_EQ(player->ClipInfo(), once);
    EXPECT_EQ(source->clip(), once->Clip());
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FALSE(source->loop());
    EXPECT_EQ(source->outputAudioMixerGroup(), once->AudioGroup());
    EXPECT_TRUE(source->isPlaying());
    // The count is asked for by clip, not by asset, so it would include plays of any other asset
    // using the same blip.
    EXPECT_EQ(Manager().PlayersCount(once->Clip()), 1);
    EXPECT_EQ(player->gameObject()->scene().name(), "Service");

    Wait(0.05f);
    EXPECT_TRUE(player->gameObject()->activeSelf()) << "still within the clip's 0.1 s";
    // Together the two waits come to about 0.15 s, which leaves a few frames of margin past the
    // clip's 0.1 s.
    Wait(0.1f);
    EXPECT_FALSE(player->gameObject()->activeSelf());
    EXPECT_EQ(PlayerPool()->freeCount(), 1);
    EXPECT_EQ(Manager().PlayersCount(once->Clip()), 0);

    // The next play reuses the pooled player, set up from its new asset.
    AudioClipSO* loop = Asset("Loop");
    // With one free player in the pool the same object must come back. The source pointer taken
    // earlier therefore still applies, and the checks below show that loop and volume moved from
    // false and 1 to true and 0.25.
    EXPECT_EQ(Manager().PlaySound(loop), player);
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, PlaysThatCannotBeHadReturnNoneAndSayWhy) {
    LogCapture logs;
    // No services yet: no pool manager.
    LoadScene("Level", LoadSceneMode::Single);
    // This manager is added by hand in a scene that has no pool, so the lookup for a player fails
    // inside PlaySound. The clip's count has to stay 0, or a limit of 1 would block the clip after
    // a play that was not heard.
    GameObject* go = GameObject::Create("LoneManager");
    AudioManager* manager = go->AddComponent<AudioManager>();
    EXPECT_EQ(manager->PlaySound(Asset("Once")), nullptr);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "No pool found for type AudioPlayer"));
    EXPECT_EQ(manager->PlayersCount(Asset("Once")->Clip()), 0) << "a failed play counts nothing";

    logs.Clear();
    EXPECT_EQ(manager->PlaySound(Asset("NoClip")), nullptr);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "has no clip"));
    // A null sound is an expected input: it is logged and answered with null, like the asset
    // without a clip before it.
    EXPECT_EQ(manager->PlaySound(nullptr), nullptr);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "no sound"));
}

TEST_F(AudioTest, APoolWhoseObjectsAreNoPlayersRefusesThePlayAndKeepsNoCount) {
    // The pool is registered for AudioPlayer, but its template carries a PoolEntry and no
    // AudioPlayer. The pool lookup thus succeeds and the failure comes one step later, when the
    // borrowed object turns out not to be a player.
    AddContent("templates/Wrong.template.json",
               R"({"name": "Wrong", "components": [{"type": "PoolEntry"}]})");
    AddContent("scenes/WrongService.scene.json", R"({"name": "WrongService", "objects": [
      {"name": "PoolManager", "components": [{"type": "PoolManager"}], "children": [
        {"name": "Pool", "components": [{"type": "Pool", "_poolType": "AudioPlayer",
          "_template": {"template": "templates/Wrong.template.json"}}]}]},
      {"name": "AudioManager", "components": [{"type": "AudioManager"}]}]})");
    LoadScene("WrongService", LoadSceneMode::Single);
    LogCapture logs;
    EXPECT_EQ(Manager().PlaySound(Asset("Once")), nullptr);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "carry no AudioPlayer"));
    EXPECT_EQ(Manager().PlayersCount(Asset("Once")->Clip()), 0);
}

// A play cut off any way but Stop still gives its count back, so a clip with limit 1 plays again.
struct CutOffRow {
    // Each row holds one way to end a play without calling Stop directly. The cut is a plain
    // function pointer, so the lambdas in the table must capture nothing.
    const char* name;
    void (*cut)(AudioPlayer* player);
    bool returnsToPool;  // an object that still exists goes back to the pool
};

void PrintTo(const CutOffRow& row, std::ostream* os) {
    *os << row.name;
}

class AudioCutOffTest : public AudioTest, public ::testing::WithParamInterface<CutOffRow> {};

TEST_P(AudioCutOffTest, TheCountIsGivenBack) {
    LoadServices();
    const CutOffRow& row = GetParam();
    AudioClipSO* loop = Asset("Loop");
    AudioPlayer* player = Manager().PlaySound(loop);
    ASSERT_TRUE(player);
    // After the cut the raw pointer is no longer used, because two of the rows destroy the object.
    // The later checks go through this Ref, and just for rows whose object still exists.
    Ref<AudioPlayer> held(player);
    // Shows that the clip is full before the cut. Without it, the successful play at the end would
    // not prove that the count came back.
    ASSERT_EQ(Manager().PlaySound(loop), nullptr) << "at its limit";

    row.cut(player);
    // A frame passes before the checks, so a cut that takes effect during a frame, such as
    // Destroy, has been carried out by then.
    Engine::Step();
    EXPECT_EQ(Manager().PlayersCount(loop->Clip()), 0);
    if (row.returnsToPool) {
        ASSERT_TRUE(held);
        EXPECT_FALSE(held->IsPlaying());
        EXPECT_FALSE(held->gameObject()->activeSelf());
        EXPECT_EQ(PlayerPool()->freeCount(), 1);
    }
    AudioPlayer* next = Manager().PlaySound(loop);
    ASSERT_TRUE(next) << "the clip plays again";
    EXPECT_TRUE(next->GetComponent<AudioSource>()->isPlaying());
    // The count must be exactly 1: a 2 would mean the cut play was still counted, and a 0 that the
    // new one was not.
    EXPECT_EQ(Manager().PlayersCount(loop->Clip()), 1);
}

// The loop clip does not end by itself, so in each row the cut is what gives the count back. The
// two destroying rows expect nothing in the pool, as their object is gone.
const CutOffRow kCutOffRows[] = {
    {"ObjectDeactivated", [](AudioPlayer* p) { p->gameObject()->SetActive(false); }, true},
    {"ComponentDisabled", [](AudioPlayer* p) { p->SetEnabled(false); }, true},
    {"ObjectDestroyed", [](AudioPlayer* p) { Destroy(p->gameObject()); }, false},
    {"ObjectDestroyedAtOnce", [](AudioPlayer* p) { DestroyImmediate(p->gameObject()); }, false},
    {"KilledByThePoolContract", [](AudioPlayer* p) { p->Kill(); }, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, AudioCutOffTest, ::testing::ValuesIn(kCutOffRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, AComponentDisabledPlayerIsWholeAgainWhenThePoolLendsItOut) {
    LoadServices();
    AudioPlayer* player = Manager().PlaySound(Asset("Once"));
    ASSERT_TRUE(player);
    // Disabling the component ends the play and returns the object to the pool with its player
    // still switched off. The next loan has to enable it again, otherwise the new play would be
    // left without a working timed stop.
    player->SetEnabled(false);
    Engine::Step();
    ASSERT_EQ(Manager().PlaySound(Asset("Once")), player);
    EXPECT_TRUE(player->enabled());
    Wait(0.15f);
    EXPECT_FALSE(player->gameObject()->activeSelf()) << "its timed stop ran";
}

TEST_F(AudioTest, PlayersLiveWithTheServicesSoALevelUnloadLeavesThemAndTheirCounts) {
    LoadServices();
    Scene level = LoadScene("Level");
    // Making the level active is the point of the test: a player created in the active scene would
    // land in Level and disappear with its unload.
    SceneManager::SetActiveScene(level);
    AudioClipSO* loop = Asset("Loop");
    AudioPlayer* player = Manager().PlaySound(loop);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->gameObject()->scene().name(), "Service") << "not the active level";

    Ref<AudioPlayer> held(player);
    UnloadScene("Level");
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->GetComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(Manager().PlayersCount(loop->Clip()), 1);
    // The play survived the unload with its count at 1, which is the limit. This stop takes it to
    // 0, so the play below is allowed.
    held->Stop();
    EXPECT_NE(Manager().PlaySound(loop), nullptr);
}

TEST_F(AudioTest, ReplacingTheServicesSceneEndsItsPlaysAndTheNewManagerStartsEmpty) {
    LoadServices();
    AudioClipSO* loop = Asset("Loop");
    ASSERT_TRUE(Manager().PlaySound(loop));
    // Capturing starts before the services are replaced, so an error logged while the old manager,
    // pool and player go away is counted too. The asset pointer is kept across the reload because
    // it belongs to the content and not to the scene.
    LogCapture logs;
    LoadScene("Service", LoadSceneMode::Single);
    ASSERT_TRUE(AudioManager::Instance);
    EXPECT_EQ(Manager().PlayersCount(loop->Clip()), 0);
    EXPECT_NE(Manager().PlaySound(loop), nullptr);
    EXPECT_EQ(logs.Count(LogLevel::Error), 0);
}

struct VolumeRow {
    float volume;
    float decibels;
};

TEST_F(AudioTest, SoundVolumeMapsOntoTheMixersDecibels) {
    LoadServices();
    // The mixer pointer is taken once here, since the end of the test clears the manager's own
    // reference.
    AudioMixerAsset* mixer = Manager()._audioMixer.get();
    ASSERT_TRUE(mixer);
    // The rows fit a straight line from -80 dB at 0 to 0 dB at 1, with input held to that range:
    // 0.25 gives -80 + 0.25 * 80 = -60, while 2 ends at 0 and -0.1 at -80. NaN counts as silence.
    const VolumeRow rows[] = {
        {0.5f, -40},
        {2, 0},
        {-0.1f, -80},
        {0, -80},
        {1, 0},
        {0.25f, -60},
        {std::numeric_limits<float>::quiet_NaN(), -80},
    };
    for (const VolumeRow& row : rows) {
        SCOPED_TRACE(row.volume);
        Manager().SetSoundVolume(row.volume);
        ASSERT_TRUE(mixer->GetFloat("SoundVolume"));
        EXPECT_FLOAT_EQ(*mixer->GetFloat("SoundVolume"), row.decibels);
    }

    LogCapture logs;
    Manager()._audioMixer = nullptr;
    Manager().SetSoundVolume(0.5f);
    EXPECT_TRUE(logs.Has(LogLevel::Warning, "no audio mixer"));
}

// SimpleAudio plays when enabled and, unless told to ignore it, stops when disabled.
TEST_F(AudioTest, SimpleAudioStopsOnDisableUnlessTold) {
    LoadServices();
    LoadScene("Level");
    struct Row {
        const char* name;
        bool ignoreDisable;
        bool playsOn;
    };
    const Row rows[] = {{"a disable stops the sound", false, false}, {"a disable is ignored", true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject* go = GameObject::Create("Simple");
        // The object is inactive while its fields are set. On an active object the component would
        // be enabled as soon as it is added, and would try to play before it had a clip.
        go->SetActive(false);
        auto* simple = go->AddComponent<SimpleAudio>();
        simple->_clipInfo = Asset("Loop");
        simple->_ignoreDisable = row.ignoreDisable;
        go->SetActive(true);
        AudioPlayer* player = simple->player();
        ASSERT_TRUE(player);
        EXPECT_TRUE(player->GetComponent<AudioSource>()->isPlaying());

        go->SetActive(false);
        EXPECT_EQ(player->IsPlaying(), row.playsOn);
        EXPECT_EQ(player->GetComponent<AudioSource>()->isPlaying(), row.playsOn);
        // In the row that ignores the disable the sound is still playing. Loop has a limit of 1,
        // so its count must be given back before another row can play it.
        if (player->IsPlaying()) player->Stop();
        Destroy(go);
        Engine::Step();
    }
}

TEST_F(AudioTest, SimpleAudioLeavesAPlayerAloneOnceThePoolHasLentItToAnotherSound) {
    LoadServices();
    GameObject* go = GameObject::Create("Simple");
    go->SetActive(false);
    auto* simple = go->AddComponent<SimpleAudio>();
    simple->_clipInfo = Asset("Once");
    go->SetActive(true);
    // The component goes on referring to this player after the blip has ended. Since the pool then
    // lends the same object for Loop, the pointer alone cannot tell the two plays apart, and the
    // disable below must not stop the second one.
    AudioPlayer* first = simple->player();
    ASSERT_TRUE(first);
    Wait(0.15f);  // the blip ended; its player is back in the pool
    AudioPlayer* other = Manager().PlaySound(Asset("Loop"));
    ASSERT_EQ(other, first) << "the pool lends the same player again";

    go->SetActive(false);
    EXPECT_TRUE(other->IsPlaying()) << "another sound's play is not stopped";
}

TEST_F(AudioTest, SimpleAudioWithoutAManagerWarnsAndPlaysNothing) {
    LoadScene("Level", LoadSceneMode::Single);
    LogCapture logs;
    GameObject* go = GameObject::Create("Simple");
    go->SetActive(false);
    auto* simple = go->AddComponent<SimpleAudio>();
    simple->_clipInfo = Asset("Once");
    // Activation is when the play is attempted. With no manager it ends in a warning, and player()
    // stays null, so the later deactivation has to cope with that.
    go->SetActive(true);
    EXPECT_EQ(simple->player(), nullptr);
    EXPECT_TRUE(logs.Has(LogLevel::Warning, "no AudioManager"));
    go->SetActive(false);  // nothing to stop
}

TEST_F(AudioTest, AudioPlayer3DPlaysPositionalWithoutLimitOrPool) {
    LoadServices();
    LoadScene("Level");
    AudioClipSO* loop = Asset("Loop");
    std::vector<AudioSource*> sources;
    // Two speakers play one asset whose limit is 1. Through AudioManager the second would be
    // refused; here each uses the AudioSource on its own object.
    for (int i = 0; i < 2; ++i) {
        GameObject* go = GameObject::Create("Speaker" + std::to_string(i));
        auto* source = go->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        auto* speaker = go->AddComponent<AudioPlayer3D>();
        speaker->_clipInfo = loop;
        speaker->Play();
        sources.push_back(source);
    }
    for (AudioSource* source : sources) {
        EXPECT_TRUE(source->isPlaying()) << "a limit of 1 does not bind positional sounds";
        EXPECT_FLOAT_EQ(source->spatialBlend(), 1.0f);
        EXPECT_EQ(source->clip(), loop->Clip());
        EXPECT_TRUE(source->loop());
        EXPECT_FLOAT_EQ(source->volume(), 0.25f);
        EXPECT_EQ(source->outputAudioMixerGroup(), loop->AudioGroup());
    }
    EXPECT_EQ(Manager().PlayersCount(loop->Clip()), 0);
    EXPECT_EQ(PlayerPool()->freeCount(), 0) << "no pooled player was made";

    auto* speaker = sources[0]->GetComponent<AudioPlayer3D>();
    speaker->gameObject()->SetActive(false);
    speaker->Stop();  // inactive: nothing to do
    speaker->gameObject()->SetActive(true);
    // Playing with an argument replaces the stored clip and sets the source up again, so the loop
    // flag left by Loop is cleared.
    speaker->Play(Asset("Once"));
    EXPECT_EQ(speaker->_clipInfo.get(), Asset("Once"));
    EXPECT_FALSE(sources[0]->loop());
    speaker->Stop();
    EXPECT_FALSE(sources[0]->isPlaying());

    LogCapture logs;
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<AudioPlayer3D>()->Play(loop);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "no AudioSource"));
}

TEST_F(AudioTest, ButtonAudioPlaysItsClickOnEveryClickFromItsFirstFrame) {
    LoadServices();
    GameObject* go = GameObject::Create("Button");
    auto* button = go->AddComponent<Button>();
    auto* audio = go->AddComponent<ButtonAudio>();
    audio->_clickClip = Asset("Three");
    // The listener is not attached when the component is added but in its first frame, so this
    // press reaches the button and plays nothing.
    button->Press();
    EXPECT_EQ(Manager().PlayersCount(Asset("Three")->Clip()), 0) << "it listens from its first frame";

    Engine::Step();
    button->Press();
    button->Press();
    // No frame passes between the presses and this check, so neither blip can have ended, and the
    // limit of 3 leaves room for both.
    EXPECT_EQ(Manager().PlayersCount(Asset("Three")->Clip()), 2);

    // The button outlives the component, so the handler must be removed from it on destruction.
    // The count stays at 2 because still no frame has been stepped.
    DestroyImmediate(audio);
    button->Press();
    EXPECT_EQ(Manager().PlayersCount(Asset("Three")->Clip()), 2) << "a destroyed ButtonAudio plays nothing";

    LogCapture logs;
    GameObject::Create("NoButton")->AddComponent<ButtonAudio>();
    Engine::Step();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "no button"));
}

// The repeater's plays, counted as the frames on which its source started again.
class SoundRepeaterTest : public AudioTest {
  protected:
    // Builds a source with a clip and a repeater in whatever scene is loaded. The range is passed
    // on unsorted, so a test can hand in a reversed one, and source_ is remembered for
    // PlaysDuring.
    SoundRepeater* Make(float low, float high, bool playOnStart) {
        GameObject* go = GameObject::Create("Repeater");
        source_ = go->AddComponent<AudioSource>();
        source_->SetPlayOnAwake(false);
        std::string error;
        source_->SetClip(dynamic_cast<AudioClipAsset*>(ContentDatabase::FindAsset("audio/blip.wav", error)));
        auto* repeater = go->AddComponent<SoundRepeater>();
        repeater->audioSource = source_;
        repeater->inBetweenRepeatsDelayRange = {low, high};
        repeater->playOnStart = playOnStart;
        return repeater;
    }
    // Plays started during `seconds` of frames (a blip lasts 0.1 s, shorter than any pause used here).
    int PlaysDuring(float seconds) {
        int plays = 0;
        // Rounds to whole frames at 60 per second, so 1.05 s becomes 63 frames. Frames are counted
        // instead of game time, which lets the same helper run while the time scale is 0.
        const int frames = int(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) {
            Engine::Step();
            const bool playing = source_->isPlaying();
            // A start shows as silence turning into sound, or as a playback position that jumped
            // back when the clip was restarted while sounding. The previous state is kept between
            // calls, so a blip running across two calls is counted once.
            if (playing && (!wasPlaying_ || source_->time() < lastTime_)) ++plays;
            wasPlaying_ = playing;
            lastTime_ = source_->time();
        }
        return plays;
    }
    AudioSource* source_ = nullptr;
    bool wasPlaying_ = false;
    float lastTime_ = 0;
};

TEST_F(SoundRepeaterTest, RepeatsWithPausesWithinTheRange) {
    struct Row {
        const char* name;
        float first, second;     // the range as content gives it
        int minPlays, maxPlays;  // in two seconds: one at the start, then one after every pause
    };
    // With pauses of 0.45 s the plays fall at 0, 0.45, 0.9, 1.35 and 1.8 s, which makes 5; with
    // 0.3 s they run from 0 to 1.8 s, which makes 7. The reversed range must give the same bounds.
    const Row rows[] = {
        {"a fixed half second", 0.5f, 0.5f, 4, 5},
        {"between 0.3 and 0.45 s", 0.3f, 0.45f, 5, 7},
        {"a range typed the wrong way round", 0.45f, 0.3f, 5, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a reset engine, so SetUp is called again to restore content and
        // audio. The fixed seed makes the random pauses the same on every run.
        ResetEngineForTests();
        SetUp();
        Random::InitState(7);
        LoadScene("Level", LoadSceneMode::Single);
        // The next source is a new one that has not played yet. A leftover true could hide its
        // first start from the count.
        wasPlaying_ = false;
        Make(row.first, row.second, true);
        const int plays = PlaysDuring(2.0f);
        EXPECT_GE(plays, row.minPlays);
        EXPECT_LE(plays, row.maxPlays);
    }
}

TEST_F(SoundRepeaterTest, StartStopAndTheGamesPause) {
    LoadScene("Level", LoadSceneMode::Single);
    SoundRepeater* repeater = Make(0.5f, 0.5f, false);
    EXPECT_EQ(PlaysDuring(1.0f), 0) << "playOnStart is off";

    repeater->StartLoop();
    EXPECT_EQ(PlaysDuring(0.1f), 1);
    repeater->StartLoop();  // a restart plays at once and runs one repetition, not two
    // The restart plays at about 0, 0.5 and 1 s. If the earlier repetition were still running, it
    // would add plays near 0.4 and 0.9 s.
    EXPECT_EQ(PlaysDuring(1.05f), 3);

    Time::SetTimeScale(0);
    // A blip begun just before the pause may still be sounding, but PlaysDuring counts starts, so
    // it does not disturb the zero.
    EXPECT_EQ(PlaysDuring(1.5f), 0) << "pauses count game time";
    Time::SetTimeScale(1);

    repeater->StopLoop();
    EXPECT_EQ(PlaysDuring(1.5f), 0);
    repeater->StopLoop();  // stopping twice is harmless

    LogCapture logs;
    repeater->audioSource = nullptr;
    repeater->StartLoop();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "no audio source"));
}

// The game's own services scene carries the pool and a mixer exposing SoundVolume, and its sounds play.
TEST(AudioContentTest, TheServicesScenePlaysTheGamesSounds) {
    ASSERT_EQ(setenv("ALSOFT_DRIVERS", "null", 0), 0);
    ContentErrors errors;
    // Loads the real content instead of a test folder. Each content error is reported as its own
    // failure, so one run shows them all.
    ContentDatabase::LoadDirectory(DefaultContentRoot(), errors);
    for (const auto& e : errors)
        ADD_FAILURE() << e.ToString();
    AudioSettings settings;
    settings.backend = AudioBackendKind::Null;
    AudioEngine::Init(settings);

    LoadScene("Service", LoadSceneMode::Single);
    ASSERT_TRUE(AudioManager::Instance);
    AudioManager& manager = *AudioManager::Instance;
    ASSERT_TRUE(manager._audioMixer);
    manager.SetSoundVolume(0.5f);
    // The optional is compared directly, so a mixer without the parameter fails this check instead
    // of being dereferenced while empty.
    EXPECT_EQ(manager._audioMixer->GetFloat("SoundVolume"), -40.0f);

    // No frame is stepped and no player stopped inside the loop, so the pool has to lend out six
    // players at once.
    for (const char* name : {"Click", "Pickup", "Explosion", "Hum", "Tone", "Blip"}) {
        SCOPED_TRACE(name);
        std::string error;
        auto* sound = dynamic_cast<AudioClipSO*>(
            ContentDatabase::FindAsset(std::string("audio/") + name + ".asset.json", error));
        ASSERT_TRUE(sound) << error;
        ASSERT_TRUE(sound->Clip());
        EXPECT_GT(sound->Clip()->length(), 0.0f);
        EXPECT_TRUE(sound->AudioGroup().isSet());
        AudioPlayer* player = manager.PlaySound(sound);
        ASSERT_TRUE(player);
        EXPECT_EQ(player->gameObject()->scene().name(), "Service");
    }
    AudioEngine::Shutdown();
}

}  // namespace
