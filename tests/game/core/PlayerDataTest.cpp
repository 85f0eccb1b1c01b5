// Saved player data against the real preference store.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/PreferenceStore.h"
#include "game/core/save/PlayerData.h"

using engine::PreferenceStore;

namespace {

// Runs each test against the process-wide preference store, opened on a folder of its own, so no
// test sees values another one saved.
class PlayerDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart, and the test name
        // separates tests within one process.
        folder_ = std::filesystem::temp_directory_path() /
                  ("playerdata-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A crashed run may leave its folder behind and process ids are reused. Old values there
        // would break the test of the defaults.
        std::filesystem::remove_all(folder_);
        ASSERT_TRUE(PreferenceStore::Get().Open(folder_));
    }
    void TearDown() override {
        // The store is closed before its folder is deleted, so it no longer works on files that
        // are about to go.
        PreferenceStore::Get().Close();
        std::filesystem::remove_all(folder_);
    }
    // Stands in for a game restart by closing the store and opening the same folder again. A
    // failed ASSERT here leaves only this helper, and the calling test carries on.
    void Reopen() {
        PreferenceStore::Get().Close();
        ASSERT_TRUE(PreferenceStore::Get().Open(folder_));
    }
    std::filesystem::path folder_;
};

}  // namespace

// Nothing has been written yet, so each getter shows its fallback. The two "last complete" values
// start at -1 because 0 is a level that can really be completed, as the next test stores it.
TEST_F(PlayerDataTest, FreshInstallDefaults) {
    EXPECT_EQ(PlayerData::Money(), 0);
    EXPECT_EQ(PlayerData::MaxScore(), 0);
    EXPECT_FLOAT_EQ(PlayerData::LookSense(), 1.0f);
    EXPECT_FALSE(PlayerData::IsLanguageSelected());
    EXPECT_EQ(PlayerData::Language(), 10);
    EXPECT_EQ(PlayerData::ExpLevel(), 0);
    EXPECT_EQ(PlayerData::Experience(), 0);
    EXPECT_EQ(PlayerData::CurrentLevelExp(), 1000);
    EXPECT_FLOAT_EQ(PlayerData::LevelProgress(), 0.0f);
    EXPECT_EQ(PlayerData::LastChosenNextbot(), 0);
    EXPECT_EQ(PlayerData::UnlockAgentModeAdsCounter(), 0);
    EXPECT_EQ(PlayerData::UnlockToiletModeAdsCounter(), 0);
    EXPECT_FALSE(PlayerData::IsItemBought("cube"));
    EXPECT_FALSE(PlayerData::IsRemoveAllWandMeButtonUsed());
    EXPECT_FALSE(PlayerData::IsSpawnMenuTutorialDone());
    EXPECT_EQ(PlayerData::LastCompleteStoryLevel(), -1);
    EXPECT_EQ(PlayerData::LastCompleteSandboxTutorialLevel(), -1);
}

TEST_F(PlayerDataTest, EveryWriteLandsUnderItsKeyAndSurvivesARestart) {
    struct Row {
        const char* key;
        std::function<void()> write;
        int storedInt;
    };
    // Experience is written as 10, below the 1000 that level 0 needs, so no level-up takes
    // anything off before the value is read back.
    const Row rows[] = {
        {"MaxScore", [] { PlayerData::SetMaxScore(42); }, 42},
        {"LastNextbot", [] { PlayerData::SetLastChosenNextbot(3); }, 3},
        {"blorpix_unlock_ads_counter", [] { PlayerData::SetUnlockAgentModeAdsCounter(2); }, 2},
        {"toilet_mode_unlock_ads_counter", [] { PlayerData::SetUnlockToiletModeAdsCounter(4); }, 4},
        {"IsBought_cube", [] { PlayerData::SetItemBought("cube"); }, 1},
        {"IsRemoveAllWandMeButtonUsed", [] { PlayerData::SetRemoveAllWandMeButtonUsed(true); }, 1},
        {"IsSpawnMenuTutorialDone", [] { PlayerData::SetSpawnMenuTutorialDone(true); }, 1},
        {"LastCompleteStoryLevel", [] { PlayerData::SetLastCompleteStoryLevel(5); }, 5},
        {"LastCompleteSandboxTutorialLevel", [] { PlayerData::SetLastCompleteSandboxTutorialLevel(0); }, 0},
        {"Experience", [] { PlayerData::SetExperience(10); }, 10},
    };
    for (const Row& row : rows) row.write();
    Reopen();
    // No row stores -99, so a missing key is told apart even from the row that expects 0.
    for (const Row& row : rows) EXPECT_EQ(PreferenceStore::Get().GetInt(row.key, -99), row.storedInt) << row.key;
    EXPECT_TRUE(PlayerData::IsItemBought("cube"));
    EXPECT_FALSE(PlayerData::IsItemBought("sphere")) << "per identifier";
    PlayerData::SetSpawnMenuTutorialDone(false);
    // Turning the flag off stores a 0 instead of removing the key; a removed key would return the
    // -1 fallback.
    EXPECT_EQ(PreferenceStore::Get().GetInt("IsSpawnMenuTutorialDone", -1), 0);
}

TEST_F(PlayerDataTest, LookSenseIsClampedAndBooleansNeedExactlyOne) {
    // Values are held between 0.3 and 3: 0.1 reads back as 0.3, 5 as 3, and 1.7 lies inside and is
    // unchanged.
    for (auto [written, read] : {std::pair{0.1f, 0.3f}, {5.0f, 3.0f}, {1.7f, 1.7f}}) {
        PlayerData::SetLookSense(written);
        EXPECT_FLOAT_EQ(PlayerData::LookSense(), read);
    }
    // Written straight to the store, since the setter takes a bool and could not produce a 2. Any
    // reading of "non-zero is true" would fail here.
    PreferenceStore::Get().SetInt("IsSpawnMenuTutorialDone", 2);
    EXPECT_FALSE(PlayerData::IsSpawnMenuTutorialDone());
    PreferenceStore::Get().SetInt("IsLanguageSelected", 1);
    PreferenceStore::Get().SetInt("Language", 30);
    EXPECT_TRUE(PlayerData::IsLanguageSelected());
    EXPECT_EQ(PlayerData::Language(), 30);
}

TEST_F(PlayerDataTest, LevelRuleAndEventOrder) {
    struct Row {
        int level;
        int written;
        int levelAfter;
        int expAfter;
        const char* events;
    };
    // A level needs 1000 + 200 * level. The 2500 row takes 1000 off twice and leaves 500, although
    // level 1 alone would need 1200. Level 10 needs 3000, so 9001 gives three levels and leaves 1.
    // The events start with one "exp", then add "level exp" for each level gained.
    const Row rows[] = {
        {0, 999, 0, 999, "exp"},
        {0, 1000, 1, 0, "exp level exp"},
        {0, 2500, 2, 500, "exp level exp level exp"},  // both steps measured against 1000
        {3, 1600 + 50, 4, 50, "exp level exp"},        // level 3 needs 1600
        {10, 3000 * 3 + 1, 13, 1, "exp level exp level exp level exp"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.written);
        // Level and experience go in through the store, before subscribing, so preparing a row
        // neither triggers the level rule nor adds to the recorded events.
        PreferenceStore::Get().SetInt("ExpLevel", row.level);
        PreferenceStore::Get().SetInt("Experience", 0);
        std::string events;
        auto add = [&](const char* e) { events += (events.empty() ? "" : " ") + std::string(e); };
        auto a = PlayerData::ExpChangedEvent.Subscribe([&] { add("exp"); });
        auto b = PlayerData::LevelChangedEvent.Subscribe([&] { add("level"); });
        PlayerData::SetExperience(row.written);
        // The events belong to PlayerData and outlive the row, while the handlers capture this
        // iteration's local string. They must be removed before that string goes away.
        PlayerData::ExpChangedEvent.Unsubscribe(a);
        PlayerData::LevelChangedEvent.Unsubscribe(b);
        EXPECT_EQ(PlayerData::ExpLevel(), row.levelAfter);
        EXPECT_EQ(PlayerData::Experience(), row.expAfter);
        EXPECT_EQ(events, row.events);
    }
    // A gain of exactly one level's worth at any level keeps the old experience.
    PreferenceStore::Get().SetInt("ExpLevel", 7);
    // At level 7 the need is 2400, so 123 + 2400 = 2523 is written. Taking 2400 off leaves 123 at
    // level 8.
    PreferenceStore::Get().SetInt("Experience", 123);
    PlayerData::SetExperience(PlayerData::Experience() + PlayerData::CurrentLevelExp());
    EXPECT_EQ(PlayerData::ExpLevel(), 8);
    EXPECT_EQ(PlayerData::Experience(), 123);
    EXPECT_EQ(PlayerData::CurrentLevelExp(), 1000 + 200 * 8);
    // The progress is the experience divided by the new level's need: 123 / 2600, about 0.047.
    EXPECT_NEAR(PlayerData::LevelProgress(), 123.0f / 2600.0f, 1e-6);
}
