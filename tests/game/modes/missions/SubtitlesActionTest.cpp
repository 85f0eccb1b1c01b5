// Voiced subtitle lines in the story panel: shown as long as the voice lasts, on real time, and taken
// down with the voice when the action stops.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/SystemLanguage.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/ui/TextBlock.h"
#include "game/modes/missions/StorySubtitlesAction.h"
#include "game/screens/StoryGamePanel.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;
using MyMissions::StorySubtitlesAction;

namespace {

// The services with the pooled sound manager and the story panel; a voiced line (a 1 s tone) and a
// silent one.
class SubtitlesAction : public ::testing::Test {
  protected:
    // The order here matters in places: the tone is copied before the folder is loaded, and the
    // mixer, template, lines and language table exist before the scene that uses them is loaded.
    void SetUp() override {
        // The last argument 0 keeps a driver that the environment has already chosen; the null one
        // only fills the gap.
        ASSERT_EQ(setenv("ALSOFT_DRIVERS", "null", 0), 0);
        // The process id keeps test processes running side by side out of each other's folder,
        // which the next line wipes.
        root_ = std::filesystem::temp_directory_path() / ("subtitles-audio-" + std::to_string(getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "audio");
        std::filesystem::copy_file(std::filesystem::path(DefaultContentRoot()) / "audio" / "tone.wav",
                                   root_ / "audio" / "tone.wav");
        ContentErrors errors;
        ASSERT_TRUE(ContentDatabase::LoadDirectory(root_.string(), errors));
        AudioSettings settings;
        settings.backend = AudioBackendKind::Null;
        AudioEngine::Init(settings);

        PreferenceStore::Get().Close();  // in memory
        Application::SetSystemLanguageForTests(SystemLanguage::English);
        LocalizationData table;
        // The first string is the key that a line's _locKeyName names, the second the text the
        // tests read back while the language is English.
        table.LocalizationItems.push_back({"line_hello", "Hello there", "", "", "", "", "", "", "", ""});
        table.LocalizationItems.push_back({"line_quiet", "Psst", "", "", "", "", "", "", "", ""});
        LocalizationManager::UpdateLocalizationData(table, false);

        using testsupport::AddContent;
        AddContent("audio/Mixer.asset.json", R"({"type": "AudioMixerAsset", "groups": [{"name": "Sound"}]})");
        AddContent("templates/AudioPlayer.template.json", R"({"name": "AudioPlayer", "active": false,
          "components": [{"type": "AudioSource", "playOnAwake": false}, {"type": "AudioPlayer"}]})");
        AddContent("sounds/Hello.asset.json", R"({"type": "AudioClipSO", "_clip": {"asset": "audio/tone.wav"},
          "_group": {"mixer": {"asset": "audio/Mixer.asset.json"}, "group": "Sound"}})");
        AddContent("data/Hello.asset.json", R"({"type": "SubtitlesLineInfo", "_locKeyName": "line_hello",
          "_audioClip": {"asset": "sounds/Hello.asset.json"}})");
        AddContent("data/Quiet.asset.json", R"({"type": "SubtitlesLineInfo", "_locKeyName": "line_quiet"})");
        // Hello and Again are separate actions on the same line asset, so one can play after the
        // other with an equal voice. Quiet has no _audioClip. The subtitle block starts inactive,
        // so a shown block is the work of an action, and the id "block" serves both the panel and
        // the TextBlock's own text.
        AddContent("scenes/Service.scene.json", R"({"name": "Service", "objects": [
          {"name": "PoolManager", "components": [{"type": "PoolManager"}], "children": [
            {"name": "AudioPlayerPool", "components": [{"type": "Pool", "_poolType": "AudioPlayer",
              "_maxCapacity": 2, "_template": {"template": "templates/AudioPlayer.template.json"}}]}]},
          {"name": "AudioManager", "components": [{"type": "AudioManager",
            "_audioMixer": {"asset": "audio/Mixer.asset.json"}}]},
          {"name": "UIManager", "components": [{"type": "UIManager"}], "children": [
            {"name": "Story", "components": [{"type": "StoryGamePanel", "_subtitlesBlock": {"ref": "block"}}],
             "children": [{"id": "block", "name": "Subtitles", "active": false,
               "components": [{"type": "RectTransform"}, {"type": "Text"},
                 {"type": "TextBlock", "_text": {"ref": "block"}}]}]}]},
          {"name": "Hello", "components": [{"type": "MyMissions.StorySubtitlesAction",
            "_subtitlesLineInfo": {"asset": "data/Hello.asset.json"}}]},
          {"name": "Again", "components": [{"type": "MyMissions.StorySubtitlesAction",
            "_subtitlesLineInfo": {"asset": "data/Hello.asset.json"}}]},
          {"name": "Quiet", "components": [{"type": "MyMissions.StorySubtitlesAction",
            "_subtitlesLineInfo": {"asset": "data/Quiet.asset.json"}}]}]})");
        testsupport::LoadScene("Service", LoadSceneMode::Single);
        ASSERT_TRUE(AudioManager::Instance);
        // Taken through the panel's accessor, so the scene's _subtitlesBlock reference is proved
        // to resolve before a test relies on it.
        block = GameObject::Find("Story")->GetComponent<StoryGamePanel>()->SubtitlesTextBlock();
        ASSERT_TRUE(block);
    }
    // The audio engine goes down before the folder with its sound file is deleted. The error_code
    // overload reports a failed deletion instead of throwing, so leftovers cannot fail a test.
    void TearDown() override {
        AudioEngine::Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // There is no null check: the name must be that of a scene object carrying the action.
    static StorySubtitlesAction* Line(const char* name) {
        return GameObject::Find(name)->GetComponent<StorySubtitlesAction>();
    }
    // Reads the block's own flag, not the state of its parents.
    bool Shown() const { return block->gameObject()->activeSelf(); }
    std::string Said() const { return block->_text->text(); }

    // Not owned: it points into the scene that SetUp loads afresh for each test.
    TextBlock* block = nullptr;
    std::filesystem::path root_;
};

TEST_F(SubtitlesAction, AVoicedLineShowsAsLongAsItsVoiceOnRealTime) {
    StorySubtitlesAction* hello = Line("Hello");
    hello->Play();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Said(), "Hello there");
    ASSERT_TRUE(hello->Player());
    EXPECT_TRUE(hello->Player()->IsPlaying());

    // With game time at zero, a timer that counted scaled time would never run out and the last
    // check would fail. At 60 steps a second, 54 steps are 0.9 s and 12 more make 1.1 s, just past
    // the 1 s tone.
    Time::SetTimeScale(0);  // a paused game still reads its subtitles away
    Engine::Steps(54);
    EXPECT_TRUE(Shown()) << "0.9 s of the 1 s voice";
    Engine::Steps(12);
    EXPECT_FALSE(Shown());
}

TEST_F(SubtitlesAction, StoppingHidesTheLineAndSilencesItsVoice) {
    StorySubtitlesAction* hello = Line("Hello");
    hello->Play();
    // Kept in a local so the player itself can be asked after Stop, whatever the action then does
    // with its own reference.
    AudioPlayer* voice = hello->Player();
    ASSERT_TRUE(voice);
    // A tenth of a second, so the voice is still well inside its 1 s when Stop arrives.
    Engine::Steps(6);
    hello->Stop();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(voice->IsPlaying());
    hello->Stop();  // tolerated once the voice is gone
}

TEST_F(SubtitlesAction, AStopLeavesAPooledPlayerThatSpeaksAnotherLineSinceAlone) {
    StorySubtitlesAction* first = Line("Hello");
    first->Play();
    // 70 steps are about 1.17 s, which leaves the 1 s voice time to end and its player to be
    // returned.
    Engine::Steps(70);  // the voice is over and its player back in the pool
    StorySubtitlesAction* again = Line("Again");
    again->Play();
    // A precondition, hence the assert: with two different players the check after Stop would pass
    // without proving anything. It also shows that the first action still points at its old
    // player.
    ASSERT_EQ(again->Player(), first->Player()) << "the pool lends the same player again";
    first->Stop();
    EXPECT_TRUE(again->Player()->IsPlaying());
}

TEST_F(SubtitlesAction, ASilentLineStaysUntilStoppedEvenAfterAVoicedOne) {
    Line("Hello")->Play();
    // Half of the voice is left, so its timer is still pending when the silent line takes over the
    // same block.
    Engine::Steps(30);
    StorySubtitlesAction* quiet = Line("Quiet");
    quiet->Play();
    EXPECT_EQ(quiet->Player(), nullptr);
    // Two seconds, well past the half second after which the voiced line would have hidden the
    // block.
    Engine::Steps(120);
    EXPECT_TRUE(Shown()) << "the voiced line's timer does not take the silent line down";
    EXPECT_EQ(Said(), "Psst");
    quiet->Stop();
    EXPECT_FALSE(Shown());
}

}  // namespace
