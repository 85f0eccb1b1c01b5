// Keyboard shortcuts from content: single keys, combinations (held keys, then the trigger key going
// down), any key, and several binds in one frame, driven through the input system frame by frame.
#include <gtest/gtest.h>

#include <cstdlib>

#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "game/core/CamerasManager.h"
#include "game/core/FastBinds.h"
#include "game/core/audio/AudioManager.h"

using namespace engine;

namespace {

// Writes "<frame><bind>" for every bind event it hears, frames counted by the test.
class BindRecorder : public Behaviour {
    ENGINE_CLASS(BindRecorder, Behaviour)
  public:
    // Static, because the recorder is created from content while the test counts the frames and
    // only finds the component later.
    static inline int frame = 0;
    std::string log;
    void Hit(std::string bind) { log += (log.empty() ? "" : " ") + std::to_string(frame) + bind; }
};

}  // namespace

ENGINE_REGISTER(BindRecorder, "Test.BindRecorder") {
    // The bind's "arg" string arrives as the parameter of Hit, which is how one recorder tells the
    // binds apart.
    r.Handler("Hit", &BindRecorder::Hit);
}

namespace {

// A bind in short form: "K" a single key; "Ctrl+Shift+K" (any '+') a combination, "+" alone the empty
// one; "*" any key, "*K" any key with K as its single key. Binds are named A, B, C... in list order.
std::string BindJson(const std::string& shortForm, char name) {
    std::ostringstream s;
    s << "{";
    std::string keys = shortForm;
    // Only the star is removed and the rest is read as usual, so "*K" sets anyKey and also the
    // single key K.
    if (!keys.empty() && keys[0] == '*') {
        s << R"("anyKey": true, )";
        keys = keys.substr(1);
    }
    if (keys.find('+') != std::string::npos) {
        // A combination also gets K as its single key. That lets a row prove that the single key
        // is ignored: "+" with an empty key list must not fire on K.
        s << R"("isUsingCombination": true, "keyCode": "K", "keyCodes": [)";
        std::istringstream parts(keys);
        bool first = true;
        for (std::string key; std::getline(parts, key, '+');) {
            // Splitting "+K" gives an empty part and "K", so the list holds one key. For "+"
            // nothing is left and the list is empty.
            if (key.empty()) continue;
            s << (first ? "" : ", ") << '"' << key << '"';
            first = false;
        }
        s << "], ";
    } else if (!keys.empty()) {
        s << R"("keyCode": ")" << keys << R"(", )";
    }
    // The optional fields before this end in a comma, so the event list has to come last.
    s << R"("bindEvent": [{"target": {"ref": "rec"}, "handler": "Hit", "arg": {"string": ")" << name
      << R"("}}]})";
    return s.str();
}

struct BindRow {
    const char* name;
    std::vector<const char*> binds;
    // Per frame, from 1, separated by spaces: "+Key" down and "-Key" up before that frame, joined with
    // ',' for several; "." for a frame without events.
    const char* frames;
    const char* fired;
};

// GoogleTest picks up this overload by its name and argument type, and prints a row by its name
// instead of its raw bytes.
void PrintTo(const BindRow& row, std::ostream* os) {
    *os << row.name;
}

class KeyBindsTest : public ::testing::TestWithParam<BindRow> {};

TEST_P(KeyBindsTest, Fires) {
    const BindRow& row = GetParam();
    std::string binds;
    char name = 'A';
    for (const char* bind : row.binds)
        binds += (binds.empty() ? "" : ", ") + BindJson(bind, name++);
    ContentErrors errors;
    ContentDatabase::AddFile("scenes/Binds.scene.json",
                             R"({"name": "Binds", "objects": [
      {"id": "rec", "name": "Recorder", "components": [{"type": "Test.BindRecorder"}]},
      {"name": "Binds", "components": [{"type": "FastBinds", "binds": [)" +
                                 binds + "]}]}]}",
                             errors);
    // Content errors are reported one by one without stopping, so a bad bind text shows its
    // messages even if the load then fails.
    for (const auto& e : errors)
        ADD_FAILURE() << e.ToString();
    auto op = SceneManager::LoadSceneAsync("Binds", LoadSceneMode::Single);
    for (int i = 0; i < 10 && !op->isDone(); ++i)
        Engine::Step();
    ASSERT_TRUE(op->isDone());
    // The bind component gets a frame of its own before the first key event, and the count starts
    // only after it.
    Engine::Step();
    auto* recorder = GameObject::Find("Recorder")->GetComponent<BindRecorder>();

    std::istringstream frames(row.frames);
    // The counter is static and would otherwise carry on from the row that ran before.
    BindRecorder::frame = 0;
    for (std::string frame; frames >> frame;) {
        std::istringstream events(frame);
        for (std::string event; std::getline(events, event, ',');) {
            // A dot injects nothing, but the frame below still runs and is counted, so held keys
            // can be observed over time.
            if (event == ".") continue;
            const std::optional<KeyCode> key = KeyCodeFromName(event.substr(1));
            // A misspelt key name in a row stops the test here instead of looking like a bind that
            // did not fire.
            ASSERT_TRUE(key) << event;
            // Events of one group are injected before the same frame, in written order. "+K,-K" is
            // therefore a key that is already up again when the frame runs, and it must still
            // fire.
            InputSystem::InjectKey(*key, event[0] == '+');
        }
        // Counted before the step, so events during the first frame are written with 1.
        ++BindRecorder::frame;
        Engine::Step();
    }
    EXPECT_EQ(recorder->log, row.fired);
}

// In "+K . . -K +K" the key goes down in frames 1 and 5, which gives "1A 5A". In the last row
// LeftControl fires only the any-key bind in frame 1. K then fires A, B and C in list order in
// frame 2, and D waits for J, which is not pressed.
const BindRow kRows[] = {
    {"SingleKeyFiresOnTheFrameItGoesDownOnly", {"K"}, "+K . . -K +K", "1A 5A"},
    {"SingleKeyPressedAndReleasedInOneFrameFires", {"K"}, "+K,-K .", "1A"},
    {"OtherKeysDoNotFireASingleKey", {"K"}, "+J +LeftControl", ""},
    {"CombinationFiresWhenTheLastKeyGoesDownOverTheHeldOnes",
     {"LeftControl+LeftShift+K"},
     "+LeftControl +LeftShift +K . . -K +K",
     "3A 7A"},
    {"CombinationPressedTogetherFires", {"LeftControl+LeftShift+K"}, "+LeftControl,+LeftShift,+K", "1A"},
    {"CombinationWithTheLastKeyFirstDoesNotFire",
     {"LeftControl+LeftShift+K"},
     "+K +LeftControl +LeftShift .",
     ""},
    {"CombinationWithAHeldKeyMissingDoesNotFire", {"LeftControl+LeftShift+K"}, "+LeftControl +K", ""},
    {"CombinationWithAHeldKeyLetGoDoesNotFire",
     {"LeftControl+LeftShift+K"},
     "+LeftControl +LeftShift -LeftShift +K",
     ""},
    {"OneKeyCombinationActsAsASingleKey", {"+K"}, "+K . -K +K", "1A 4A"},
    {"EmptyCombinationNeverFiresEvenWithItsSingleKey", {"+"}, "+K . -K +K", ""},
    {"AnyKeyFiresOnEveryKeyOrButtonGoingDown", {"*"}, "+J . +Mouse0 -J,-Mouse0 +Space", "1A 3A 5A"},
    {"AnyKeyWithNoKeyDownFallsThroughToItsOwnKeyWhichIsHeldNotDown", {"*K"}, "+K . .", "1A"},
    {"AnyKeyFiresItsBindOnceAFrame", {"*K"}, "+K,+J", "1A"},
    {"BindsFiringInOneFrameFireInListOrder",
     {"K", "*", "LeftControl+K", "J"},
     "+LeftControl +K",
     "1B 2A 2B 2C"},
};

// The row name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Rows, KeyBindsTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The development scene's binds reach sounds in the services scene and the camera rigs.
TEST(KeyBindsContentTest, TheDevelopmentSceneBindsDriveSoundsAndCameras) {
    // This has to be set before the audio engine starts. The last argument keeps a value that is
    // already in the environment.
    ASSERT_EQ(setenv("ALSOFT_DRIVERS", "null", 0), 0);
    ContentErrors errors;
    ContentDatabase::LoadDirectory(DefaultContentRoot(), errors);
    for (const auto& e : errors)
        ADD_FAILURE() << e.ToString();
    AudioSettings settings;
    settings.backend = AudioBackendKind::Null;
    AudioEngine::Init(settings);
    auto op = SceneManager::LoadSceneAsync("AudioDev", LoadSceneMode::Single);
    // The services scene loads beside the level and may finish later, so the loop waits for the
    // audio manager as well as for the load itself.
    for (int i = 0; i < 20 && !(op->isDone() && AudioManager::Instance); ++i)
        Engine::Step();
    ASSERT_TRUE(AudioManager::Instance) << "the services scene loads beside the level";
    ASSERT_TRUE(CamerasManager::Instance);

    // The key is down for one frame and up for the next, so no key is still held when the
    // following one is pressed and could change its meaning.
    auto press = [](KeyCode key) {
        InputSystem::InjectKey(key, true);
        Engine::Step();
        InputSystem::InjectKey(key, false);
        Engine::Step();
    };
    std::string error;
    auto* hum = dynamic_cast<AudioClipSO*>(ContentDatabase::FindAsset("audio/Hum.asset.json", error));
    ASSERT_TRUE(hum) << error;
    press(KeyCode::Alpha1);
    // Players are counted for this one clip, so other sounds in the scene do not affect the
    // result.
    EXPECT_EQ(AudioManager::Instance->PlayersCount(hum->Clip()), 1) << "1 starts the hum";
    press(KeyCode::Alpha2);
    EXPECT_EQ(AudioManager::Instance->PlayersCount(hum->Clip()), 0) << "2 stops it";

    // The camera keys are pressed one after the other with different expected states, so at least
    // one of the two presses has to cause a real change.
    press(KeyCode::C);
    EXPECT_EQ(CamerasManager::Instance->State(), GameCameraType::Fps);
    press(KeyCode::V);
    EXPECT_EQ(CamerasManager::Instance->State(), GameCameraType::Car);

    press(KeyCode::E);
    EXPECT_TRUE(GameObject::Find("Speaker")->GetComponent<AudioSource>()->isPlaying());
    AudioEngine::Shutdown();
}

}  // namespace
