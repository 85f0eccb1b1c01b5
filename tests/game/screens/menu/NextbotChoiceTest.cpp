// The nextbot choice: which entries are open, marked or locked for the saved level, where the list
// scrolls, taps on open and closed entries, the rewarded unlock and saves that do not fit the list.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/io/PreferenceStore.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Text.h"
#include "game/core/save/PlayerData.h"
#include "game/screens/NextbotWorldPanel.h"
#include "game/services/ads/AdsManager.h"
#include "tests/game/screens/menu/ScreensFixture.h"

using engine::LogLevel;

namespace {

// Works on the four entries and four NextbotInfo objects that ScreensTest prepares. A test that
// needs a particular level or saved choice sets it before Open(), because the panel reads both
// when it is shown.
class NextbotChoiceTest : public menutest::ScreensTest {
  protected:
    NextbotWorldPanel* Open() {
        UIManager::Instance->ShowPanel<NextbotWorldPanel>();
        engine::Engine::Step();  // the entries take taps from their first frame
        return Panel<NextbotWorldPanel>();
    }
    static SimpleListButtonUI* Entry(int i) {
        return Panel<NextbotWorldPanel>()->nextbotButtons[size_t(i)].get();
    }
    // Per entry: "S" selected, "L" locked, "R" reward mark, "-" none of them.
    static std::string Marks() {
        std::string marks;
        for (int i = 0; i < kNextbots; ++i) {
            SimpleListButtonUI* e = Entry(i);
            // The letters add up in the order S, L, R, so a previewed locked entry reads "SL" and
            // a previewed ad entry reads "SR".
            std::string m;
            if (e->_selector->activeSelf()) m += "S";
            if (e->_locker->activeSelf()) m += "L";
            if (e->_rewardAvailableImg->activeSelf()) m += "R";
            marks += (i ? " " : "") + (m.empty() ? "-" : m);
        }
        return marks;
    }
    engine::Sprite* IconShown() const { return Panel<NextbotWorldPanel>()->chosenNextbotIcon->sprite.get(); }
    static float ListY() { return Panel<NextbotWorldPanel>()->content->localPosition().y; }
    static bool PlayShown() { return Panel<NextbotWorldPanel>()->nextbotPlayBtn->activeSelf(); }
    // Climbs from the current level, so a target below it fails the assertion. A failed assertion
    // here ends this helper but not the test that called it.
    static void SetLevel(int level) {
        // One level's worth at a time.
        for (int l = PlayerData::ExpLevel(); l < level; ++l)
            PlayerData::SetExperience(PlayerData::Experience() + PlayerData::CurrentLevelExp());
        ASSERT_EQ(PlayerData::ExpLevel(), level);
    }
};

// At level 0 entry 0 is open, entry 1 is the next to unlock and carries the reward mark, and
// entries 2 and 3 are locked.
TEST_F(NextbotChoiceTest, FreshSaveOpensTheFirstMarksTheSecondAndScrollsToIt) {
    Open();
    EXPECT_EQ(Marks(), "S R L L");
    EXPECT_EQ(IconShown(), sprites[0].get());
    EXPECT_FLOAT_EQ(ListY(), -500.0f + 200.0f) << "entry 1 sits 500 below the top";
    // Scrolling must change y alone: 7 and 3 are the x and z that the fixture's scene gives the
    // list.
    EXPECT_FLOAT_EQ(Panel<NextbotWorldPanel>()->content->localPosition().x, 7.0f);
    EXPECT_FLOAT_EQ(Panel<NextbotWorldPanel>()->content->localPosition().z, 3.0f);
    for (int i = 0; i < kNextbots; ++i) {
        EXPECT_EQ(Entry(i)->_text->text(), "Level " + std::to_string(i));
        EXPECT_EQ(Entry(i)->_icon->sprite.get(), sprites[size_t(i)].get());
    }
    EXPECT_FALSE(PlayShown());
}

// Entry i is open once the level reaches i, so level 3 already opens the last one and leaves
// nothing to mark as next. The scroll target then stops at entry 3, whose y is -600, and both
// levels expect a list y of -500 + 600 = 100.
TEST_F(NextbotChoiceTest, LevelAtOrBeyondTheLastEntryOpensEveryEntry) {
    for (int level : {3, 6}) {
        SetLevel(level);
        PlayerData::SetLastChosenNextbot(2);
        Open();
        EXPECT_EQ(Marks(), "- - S -") << "level " << level;
        EXPECT_FLOAT_EQ(ListY(), -500.0f + 600.0f) << "the scroll targets the last entry";
        EXPECT_EQ(IconShown(), sprites[2].get());
    }
}

// The cases run in order on one open panel, so each starts from the marks and the save the
// previous one left. After the tap on 3, for example, the tap on 2 has to clear the preview on 3
// while entry 1 keeps its selection.
TEST_F(NextbotChoiceTest, TapsSaveOpenEntriesAndOnlyPreviewClosedOnes) {
    SetLevel(1);
    // A locked entry's button takes taps only when told to ignore the lock.
    Entry(3)->_buttonIgnoresLock = true;
    Open();
    ads->SetRewardedReady(false);
    struct Case {
        int tap;
        const char* marks;
        int saved;
        bool play;
    };
    const Case cases[] = {
        {1, "- S R L", 1, true},   // open: saved, play button shown
        {3, "- S R SL", 1, true},  // locked: previewed beside the saved choice
        {2, "- S SR L", 1, true},  // the ad entry with no ad ready: previewed
        {0, "S - R L", 0, true},
    };
    for (const Case& c : cases) {
        Entry(c.tap)->_btn->Press();
        EXPECT_EQ(Marks(), c.marks) << "tap " << c.tap;
        // The large picture follows the tapped entry even when the tap saves nothing.
        EXPECT_EQ(IconShown(), sprites[size_t(c.tap)].get()) << "tap " << c.tap;
        EXPECT_EQ(PlayerData::LastChosenNextbot(), c.saved) << "tap " << c.tap;
        EXPECT_EQ(PlayShown(), c.play) << "tap " << c.tap;
    }
}

TEST_F(NextbotChoiceTest, WatchedUnlockAdRaisesTheLevelByOneAndChoosesTheEntry) {
    SetLevel(1);
    // Partial progress of 250 makes a lost remainder visible: an unlock that reset the experience
    // would leave 0 here.
    PlayerData::SetExperience(PlayerData::Experience() + 250);
    Open();
    ads->SetRewardedReady(true);
    Entry(2)->_btn->Press();
    EXPECT_EQ(AdsManager::Instance->requestedRewardedPlacement(), AdPlacement::UnlockNextbot);
    EXPECT_EQ(PlayerData::LastChosenNextbot(), 0) << "nothing saved before the ad";

    engine::LogCapture logs;
    CompleteRewarded();
    EXPECT_EQ(PlayerData::ExpLevel(), 2);
    EXPECT_EQ(PlayerData::Experience(), 250) << "the remainder is kept";
    EXPECT_EQ(PlayerData::LastChosenNextbot(), 2);
    EXPECT_EQ(Marks(), "- - S R");
    EXPECT_FALSE(PlayShown()) << "the play button stays as it was";
    EXPECT_TRUE(logs.Has(LogLevel::Info, "On Ad Shown"));
}

// The ad closes without a completed event, so the level and the saved choice must both stay at 0.
TEST_F(NextbotChoiceTest, AnUnfinishedUnlockAdGivesNothing) {
    Open();
    ads->SetRewardedReady(true);
    Entry(1)->_btn->Press();
    ads->EmitRewardedClosed();
    Deliver();
    EXPECT_EQ(PlayerData::ExpLevel(), 0);
    EXPECT_EQ(PlayerData::LastChosenNextbot(), 0);
    EXPECT_EQ(Marks(), "S SR L L") << "the tapped entry stays previewed";
}

TEST_F(NextbotChoiceTest, SavedChoiceOutsideTheListFallsBackToTheFirstWithAnError) {
    PlayerData::SetLastChosenNextbot(9);
    // The capture has to exist before Open(), since the error is logged while the panel is being
    // shown.
    engine::LogCapture logs;
    NextbotWorldPanel* panel = Open();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "the saved nextbot 9"));
    EXPECT_EQ(Marks(), "S R L L");
    EXPECT_EQ(IconShown(), sprites[0].get());
    EXPECT_EQ(PlayerData::LastChosenNextbot(), 9) << "the save itself is left alone";
    EXPECT_EQ(panel->GetNextbotInfo(9), nullptr);
    EXPECT_EQ(panel->GetNextbotInfo(-1), nullptr);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "no nextbot 9"));
    EXPECT_EQ(panel->GetNextbotInfo(3), infos[3].get());
}

TEST_F(NextbotChoiceTest, MoreNextbotsThanEntriesLeavesTheRestOutWithAnError) {
    auto extra = std::make_unique<NextbotInfo>();
    Panel<NextbotWorldPanel>()->nextbotInfos.emplace_back(extra.get());
    // Level 5 opens all five nextbots and choice 4 is a valid index among them, so the missing
    // list entry is the sole reason nothing gets selected.
    SetLevel(5);
    PlayerData::SetLastChosenNextbot(4);
    engine::LogCapture logs;
    Open();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "only 4 list entries"));
    EXPECT_EQ(Marks(), "- - - -") << "the chosen nextbot has no entry to select";
    EXPECT_EQ(IconShown(), nullptr) << "the extra nextbot has no picture";
}

}  // namespace
