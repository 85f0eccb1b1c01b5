// The story level-complete panel's row of level marks and its banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PanelsFixture.h"
#include "engine/core/Instantiate.h"
#include "game/screens/MissionProgressUI.h"
#include "game/screens/StoryLevelCompletePanel.h"

namespace {

using panelstest::PanelsFixture;

// Builds rows of marks by hand and reads them back as short strings, so a whole row can be
// compared in one expectation.
class StoryPanelsTest : public PanelsFixture {
  protected:
    // A mark with one object of each kind, all on, so that every object a step leaves alone shows.
    static MissionProgressUI* Mark(engine::GameObject* parent) {
        engine::GameObject* o = Object("Mark", parent);
        auto* mark = o->AddComponent<MissionProgressUI>();
        mark->completeUI.emplace_back(Object("Done", o));
        mark->closedUI.emplace_back(Object("Closed", o));
        mark->currentUI.emplace_back(Object("Current", o));
        return mark;
    }
    // "D" done, "X" closed, "C" current, for the objects that are on.
    static std::string State(const MissionProgressUI* mark) {
        // Letters are added in the fixed order D, X, C, so expected values must be spelled that
        // way: a closed mark that is also current reads "XC".
        std::string s;
        if (mark->completeUI[0]->activeSelf()) s += "D";
        if (mark->closedUI[0]->activeSelf()) s += "X";
        if (mark->currentUI[0]->activeSelf()) s += "C";
        return s;
    }
};

TEST_F(StoryPanelsTest, MarksShowDoneCurrentAndClosedLevels) {
    struct Case {
        int completed;
        std::vector<std::string> marks;
    };
    // The completed level counts from zero. With 2, marks 0 to 2 are done, mark 2 is also the
    // current one and mark 3 stays closed. With 7 there is no such mark, so all four are done and
    // none is current.
    const Case cases[] = {
        {0, {"DC", "X", "X", "X"}},
        {2, {"D", "D", "DC", "X"}},
        {3, {"D", "D", "D", "DC"}},  // the last level
        {7, {"D", "D", "D", "D"}},   // beyond the marks
    };
    for (const Case& c : cases) {
        engine::GameObject* o = Object("LevelComplete");
        o->SetActive(false);
        auto* panel = o->AddComponent<StoryLevelCompletePanel>();
        for (int i = 0; i < 4; ++i)
            panel->missionProgressUIs.emplace_back(Mark(o));
        panel->Init(c.completed);
        panel->Show();
        std::vector<std::string> shown;
        for (const auto& mark : panel->missionProgressUIs)
            shown.push_back(State(mark.get()));
        EXPECT_EQ(shown, c.marks) << "after level " << c.completed;
        // Removed at the end of each round so that no panel from one case is alive in the next.
        engine::DestroyImmediate(o);
    }
}

// Starting with all three on, closing turns off "D", marking as current only adds "C", and
// completing clears the other two. A finished level that is also current therefore has to be
// completed first and made current second.
TEST_F(StoryPanelsTest, CurrentLeavesTheOtherPiecesAsTheyAre) {
    MissionProgressUI* mark = Mark(nullptr);
    mark->MarkAsClosed();
    mark->MarkAsCurrent();
    EXPECT_EQ(State(mark), "XC");
    mark->MarkAsComplete();
    EXPECT_EQ(State(mark), "D");
}

TEST_F(StoryPanelsTest, ShowsABannerAtTheBottomLeft) {
    engine::GameObject* o = Object("LevelComplete");
    o->SetActive(false);
    o->AddComponent<StoryLevelCompletePanel>()->Show();
    EXPECT_TRUE(AdsManager::BannerIsShown());
    const auto& calls = sdk->calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
        // Searched for as part of a line, because the recorded call begins with the number of the
        // banner.
        return call.find("SetPosition bottom_left") != std::string::npos;
    }));
}

}  // namespace
