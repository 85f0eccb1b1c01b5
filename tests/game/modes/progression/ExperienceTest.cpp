// Experience from kills: the saved gain per kill across level boundaries, the gain event, the level-up
// sound through the real AudioManager (Null audio backend), and the kill events reaching the handlers
// through the event bus as the level's content binds them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/io/PreferenceStore.h"
#include "engine/log/LogCapture.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/events/EventManager.h"
#include "game/core/save/PlayerData.h"
#include "game/modes/progression/ExpManager.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using testsupport::AddContent;
using testsupport::LoadScene;

// A fresh preference store per test, so saved experience starts empty.
class ExperienceTest : public ::testing::Test {
  protected:
    // The folder name joins the process id with the suite and test names, so test processes
    // running side by side do not share a store. A folder left behind by an earlier process with
    // the same id is deleted before the open, otherwise its saved level would leak into this test.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("exp-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        fs::remove_all(folder_);
        ASSERT_TRUE(PreferenceStore::Get().Open(folder_));
    }
    // The store is closed before its folder goes, so it is not left open on deleted files. The
    // error_code overload keeps a failed removal from throwing out of the teardown.
    void TearDown() override {
        PreferenceStore::Get().Close();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // Writes the two keys straight to the store that PlayerData reads, so a test can start from
    // any level and experience without earning them through kills.
    static void SetSaved(int level, int experience) {
        PreferenceStore::Get().SetInt("ExpLevel", level);
        PreferenceStore::Get().SetInt("Experience", experience);
    }
    // The gain is set before the frame runs, and the manager comes back already subscribed. A test
    // that skipped this frame would miss level-ups on its first kill.
    static ExpManager* MakeManager(int expPerEnemy) {
        auto* manager = GameObject::Create("Exp")->AddComponent<ExpManager>();
        manager->expPerEnemy = expPerEnemy;
        Engine::Step();  // first frame: the level-up subscription
        return manager;
    }
    // Closing and opening on the same folder drops what is only held in memory, so the reads that
    // follow prove the values reached the disk.
    void Reopen() {
        PreferenceStore::Get().Close();
        ASSERT_TRUE(PreferenceStore::Get().Open(folder_));
    }

    fs::path folder_;
};

}  // namespace

TEST_F(ExperienceTest, KillsAddSavedExperienceAcrossLevelBoundaries) {
    struct Row {
        const char* name;
        int level, experience, expPerEnemy, kills;
        int levelAfter, experienceAfter, levelUps;
    };
    // The need at level 0 is 1000: 950 + 100 = 1050 gives level 1 with 50 left, while 899 + 100 =
    // 999 stays below. At level 3 it is 1600, so 1550 + 100 = 1650 also leaves 50. For the 2500
    // gain the need is not raised on the way: 2500 - 1000 - 1000 = 500 at level 2, with one level
    // event for each step.
    const Row rows[] = {
        {"default gain", 0, 0, 100, 1, 0, 100, 0},
        {"one short of the boundary", 0, 899, 100, 1, 0, 999, 0},
        {"exactly on the boundary", 0, 900, 100, 1, 1, 0, 1},
        {"over the boundary carries the rest", 0, 950, 100, 1, 1, 50, 1},
        {"level 3 needs 1600", 3, 1550, 100, 1, 4, 50, 1},
        {"ten kills fill level 0", 0, 0, 100, 10, 1, 0, 1},
        {"one kill, several levels, each step against 1000", 0, 0, 2500, 1, 2, 500, 2},
        {"no gain", 2, 10, 0, 3, 2, 10, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetSaved(row.level, row.experience);
        ExpManager* manager = MakeManager(row.expPerEnemy);
        int levelUps = 0;
        // The event is static and outlives the row, while the lambda holds a reference to the
        // row's own counter. That is why the subscription is dropped again before the row ends.
        auto sub = PlayerData::LevelChangedEvent.Subscribe([&] { ++levelUps; });
        std::vector<int> seenOnGain;
        // The listener reads the stored experience at the moment the event is raised, so a gain
        // event sent before the save would record the old value.
        manager->onExpChanged.AddListener([&] { seenOnGain.push_back(PlayerData::Experience()); });

        // Even kills go to the nextbot handler and odd ones to the human handler, so the ten-kill
        // row sends five through each and reaches 1000 only if both give the same gain. Both get a
        // null payload.
        for (int i = 0; i < row.kills; ++i)
            (i % 2 ? manager->HandleHumanKilledByPlayerNextbot(nullptr)
                   : manager->HandleNextbotKilledEvent(nullptr));

        PlayerData::LevelChangedEvent.Unsubscribe(sub);
        EXPECT_EQ(levelUps, row.levelUps);
        // Raised once per kill, after the gain is stored.
        ASSERT_EQ(seenOnGain.size(), size_t(row.kills));
        // Calling back() on an empty vector is undefined, so the last value is read only when at
        // least one kill was made.
        if (row.kills > 0) {
            EXPECT_EQ(seenOnGain.back(), row.experienceAfter);
        }
        // Saved at once: a fresh open of the store reads the new values.
        Reopen();
        EXPECT_EQ(PlayerData::ExpLevel(), row.levelAfter);
        EXPECT_EQ(PlayerData::Experience(), row.experienceAfter);
        // The manager goes at once, so it is no longer listening when the next row makes its own.
        DestroyImmediate(manager->gameObject());
    }
}

// The level-up sound: a real services set-up with a pooled player, a 0.1 s clip allowed three players.
class LevelUpSoundTest : public ExperienceTest {
  protected:
    // The base set-up must run first because the content folder's name is built from folder_. The
    // order after that matters too: content is loaded, the audio engine started and the assets
    // added before the scene that refers to them is loaded.
    void SetUp() override {
        ExperienceTest::SetUp();
        // A sibling of the preference folder, not a child, so the store's files and the content
        // stay apart and each is removed on its own.
        root_ = folder_.string() + "-content";
        fs::remove_all(root_);
        fs::create_directories(root_ / "audio");
        // The clip is a real file copied from the default content, so the content database has an
        // actual sound to load for the level-up asset.
        fs::copy_file(fs::path(DefaultContentRoot()) / "audio" / "blip.wav", root_ / "audio" / "blip.wav");
        ContentErrors errors;
        ASSERT_TRUE(ContentDatabase::LoadDirectory(root_.string(), errors));
        AudioSettings settings;
        // The Null backend lets the audio code run on a machine with no sound device.
        settings.backend = AudioBackendKind::Null;
        AudioEngine::Init(settings);

        AddContent("audio/Mixer.asset.json", R"({"type": "AudioMixerAsset", "groups": [{"name": "Sound"}],
          "exposedParameters": [{"name": "SoundVolume", "group": "Sound"}]})");
        // The template is inactive and does not play on awake, so filling the pool makes no sound
        // and a counted player is one that was asked to play.
        AddContent("templates/AudioPlayer.template.json", R"({"name": "AudioPlayer", "active": false,
          "components": [{"type": "AudioSource", "playOnAwake": false}, {"type": "AudioPlayer"}]})");
        // The limit of three leaves room for the two sounds that the largest row expects at once.
        // With a limit of one, that row could not tell two plays from one.
        AddContent("sounds/LevelUp.asset.json",
                   R"({"type": "AudioClipSO", "_clip": {"asset": "audio/blip.wav"},
          "_playersLimit": 3, "_group": {"mixer": {"asset": "audio/Mixer.asset.json"}, "group": "Sound"}})");
        AddContent("scenes/Level.scene.json", R"({"name": "Level", "objects": [
          {"name": "PoolManager", "components": [{"type": "PoolManager"}], "children": [
            {"name": "AudioPlayerPool", "components": [{"type": "Pool", "_poolType": "AudioPlayer",
              "_maxCapacity": 8, "_template": {"template": "templates/AudioPlayer.template.json"}}]}]},
          {"name": "AudioManager", "components": [{"type": "AudioManager",
            "_audioMixer": {"asset": "audio/Mixer.asset.json"}}]},
          {"name": "Exp", "components": [{"type": "ExpManager", "id": "exp",
            "levelUpAudioClip": {"asset": "sounds/LevelUp.asset.json"}}]}]})");
        LoadScene("Level");
        ASSERT_TRUE(AudioManager::Instance);
        manager_ = FindFirstObjectByType<ExpManager>();
        ASSERT_TRUE(manager_);
        // One frame lets the scene's manager subscribe to level changes, as MakeManager does for
        // the managers made in code.
        Engine::Step();
    }
    // Takes things down in the reverse order of the set-up: audio first, then the content folder,
    // then the preference store in the base class.
    void TearDown() override {
        AudioEngine::Shutdown();
        std::error_code ec;
        fs::remove_all(root_, ec);
        ExperienceTest::TearDown();
    }
    // Counts the players now busy with the level-up clip. The clip is looked up in the content
    // database, so the count is for the same asset the manager was given in the scene.
    int Playing() const {
        std::string error;
        auto* sound =
            dynamic_cast<AudioClipSO*>(ContentDatabase::FindAsset("sounds/LevelUp.asset.json", error));
        return AudioManager::Instance->PlayersCount(sound->Clip());
    }

    fs::path root_;
    ExpManager* manager_ = nullptr;
};

TEST_F(LevelUpSoundTest, PlaysOncePerLevelGained) {
    struct Row {
        const char* name;
        int experience, expPerEnemy, sounds;
    };
    // Starting at level 0, 900 + 100 reaches the need of 1000 once, and a gain of 2000 covers it
    // twice, so two sounds overlap after a single kill.
    const Row rows[] = {
        {"no level-up, no sound", 0, 100, 0},
        {"crossing one level plays once", 900, 100, 1},
        {"two levels in one gain play twice", 0, 2000, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Thirty frames of 1/60 s make 0.5 s, well past the clip's 0.1 s. Without this wait the
        // players from the row before would be added to this row's count.
        for (int i = 0; i < 30; ++i)
            Engine::Step();  // earlier plays of the 0.1 s clip end
        ASSERT_EQ(Playing(), 0);
        // The manager is shared by all rows, so the level goes back to 0 here. Otherwise the
        // second row's level-up would change the need for the third.
        SetSaved(0, row.experience);
        manager_->expPerEnemy = row.expPerEnemy;
        manager_->HandleNextbotKilledEvent(nullptr);
        EXPECT_EQ(Playing(), row.sounds);
    }
}

TEST_F(LevelUpSoundTest, ADestroyedManagerNoLongerHearsLevelChanges) {
    DestroyImmediate(manager_->gameObject());
    LogCapture logs;
    SetSaved(0, 0);
    // Setting 1000 directly at level 0 levels up without a kill, so the level event is raised
    // while no manager is there to answer it with a sound.
    PlayerData::SetExperience(1000);
    EXPECT_EQ(PlayerData::ExpLevel(), 1);
    EXPECT_EQ(Playing(), 0);
    EXPECT_FALSE(logs.Has(LogLevel::Error, ""));
}

// The manager is made in code, with neither an AudioManager nor a level-up clip set up. A gain of
// 1000 crosses exactly one level, so the sound branch is reached with nothing to play on.
TEST_F(ExperienceTest, LevelUpWithoutASoundManagerIsSilentAndSafe) {
    ExpManager* manager = MakeManager(1000);
    LogCapture logs;
    manager->HandleNextbotKilledEvent(nullptr);
    EXPECT_EQ(PlayerData::ExpLevel(), 1);
    EXPECT_FALSE(logs.Has(LogLevel::Error, ""));
}

TEST_F(ExperienceTest, KillEventsOnTheBusReachBothHandlersAsBoundInContent) {
    AddContent("data/NextbotKilled.asset.json", R"({"type": "EventInfo", "_id": "nextbot_killed"})");
    AddContent("data/HumanKilled.asset.json", R"({"type": "EventInfo", "_id": "human_killed_by_player"})");
    // The receiver finds the manager by its id "exp" and calls the handlers by name, so renaming a
    // handler breaks this binding without any compile error. "dynamic" passes on the payload of
    // the event.
    AddContent("scenes/Level.scene.json", R"({"name": "Level", "objects": [
      {"name": "Exp", "components": [{"type": "ExpManager", "id": "exp", "expPerEnemy": 30}]},
      {"name": "Receiver", "components": [{"type": "EventReceiver", "_actionInfos": [
        {"_eventInfo": {"asset": "data/NextbotKilled.asset.json"}, "_action": [
          {"target": {"ref": "exp"}, "handler": "HandleNextbotKilledEvent", "arg": "dynamic"}]},
        {"_eventInfo": {"asset": "data/HumanKilled.asset.json"}, "_action": [
          {"target": {"ref": "exp"}, "handler": "HandleHumanKilledByPlayerNextbot", "arg": "dynamic"}]}]}]}]})");
    LoadScene("Level");
    std::string error;
    auto* nextbot =
        dynamic_cast<EventInfo*>(ContentDatabase::FindAsset("data/NextbotKilled.asset.json", error));
    auto* human = dynamic_cast<EventInfo*>(ContentDatabase::FindAsset("data/HumanKilled.asset.json", error));
    ASSERT_TRUE(nextbot && human) << error;
    EventManager::SendEvent(nextbot);
    EventManager::SendEvent(human, nextbot);  // any payload is ignored
    // Both kills are worth 30, so 60 means each handler ran exactly once. One missing binding
    // would leave 30.
    EXPECT_EQ(PlayerData::Experience(), 60);
}
