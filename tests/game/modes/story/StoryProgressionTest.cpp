// The story road: which level the saved progress loads, what completing a level records and shows, and
// that bad levels or saved values never damage the progress.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PreferenceStore.h"
#include "engine/log/LogCapture.h"
#include "engine/sdk/analytics/ScriptedAnalytics.h"
#include "game/core/save/PlayerData.h"
#include "game/core/ui/UIManager.h"
#include "game/modes/missions/DelayedTrigger.h"
#include "game/modes/story/StoryLevelController.h"
#include "game/modes/story/StoryManager.h"
#include "game/screens/StoryLevelCompletePanel.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/services/analytics/AnalyticsSdk.h"
#include "tests/support/ContentHelpers.h"

using engine::LogLevel;

namespace {

// The fixture names the sandbox scene with this text and the load cases expect the same text, so a
// load that falls back is recognised by comparing against it.
constexpr const char* kSandbox = "3. Sandbox Stadium";

// Three story levels with scenes "Story 0".."Story 2"; the hub scene holds the story manager and one
// level controller whose mission ends when its (very long) delayed trigger is activated by hand.
class StoryProgression : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep runs that overlap from sharing one preference
        // folder, which would let the saved progress of one test leak into another.
        folder_ = std::filesystem::temp_directory_path() /
                  ("story-progression-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing comes before Open, so a folder left by an earlier run with the same process id
        // cannot supply old progress to a test that expects a fresh save.
        std::filesystem::remove_all(folder_);
        ASSERT_TRUE(engine::PreferenceStore::Get().Open(folder_));
        // The fixture and the SDK holder share this one object, which is how Sent() can read back
        // what the game reported.
        analytics = std::make_shared<engine::sdk::ScriptedAnalytics>(true);
        AnalyticsSdk::Set(analytics);

        // The complete panel starts inactive, so finding it active after a mission shows that
        // completing the level opened it.
        testsupport::AddContent("scenes/Service.scene.json", R"({"name": "Service", "objects": [
          {"name": "UI", "components": [{"type": "UIManager"}], "children": [
            {"name": "Loading", "active": false, "components": [{"type": "LoadingPanel"}]},
            {"id": "complete", "name": "Complete", "active": false,
             "components": [{"type": "StoryLevelCompletePanel"}]}]},
          {"name": "Analytics", "components": [{"type": "AnalyticManager"}]}]})");
        // For these three assets the _index matches the position in the default list: story0 is
        // level 0 and loads "Story 0", and so on up to 2.
        for (int i = 0; i < 3; ++i)
            AddLevel("data/story" + std::to_string(i) + ".asset.json", i, "Story " + std::to_string(i));
        // Only the index is wrong here: "Story 2" exists, so a failure with this asset comes from
        // 5 lying outside the list and not from its scene.
        AddLevel("data/stray.asset.json", 5, "Story 2");
        // The opposite mistake: index 1 fits position 1, but no scene called "Nowhere" is added,
        // so the asset passes the position check and fails when it is loaded.
        AddLevel("data/lost.asset.json", 1, "Nowhere");
        for (const char* scene : {"Story 0", "Story 1", "Story 2"})
            testsupport::AddContent(std::string("scenes/") + scene + ".scene.json",
                                    std::string(R"({"name": ")") + scene + R"(", "objects": []})");
        testsupport::AddContent("scenes/Sandbox.scene.json",
                                std::string(R"({"name": ")") + kSandbox + R"(", "objects": []})");
    }
    void TearDown() override {
        // The store is closed before its folder is deleted, so it no longer works on files that
        // are being removed.
        engine::PreferenceStore::Get().Close();
        std::filesystem::remove_all(folder_);
    }

    // Index and scene are separate arguments so that a test can make them disagree, as the stray
    // and lost assets do.
    static void AddLevel(const std::string& path, int index, const std::string& scene) {
        testsupport::AddContent(path, R"({"type": "StoryLevelInfo", "_index": )" + std::to_string(index) +
                                          R"(, "_sceneName": ")" + scene + R"("})");
    }

    // The hub with the given level list and a controller for `controllerLevel`.
    void Boot(const std::string& levels = R"({"asset": "data/story0.asset.json"},
                {"asset": "data/story1.asset.json"}, {"asset": "data/story2.asset.json"})",
              const std::string& controllerLevel = "data/story0.asset.json") {
        // The level list is pasted unchanged between the brackets of _levelInfos, so an empty
        // string gives an empty list and a literal null gives an empty entry. The references chain
        // controller, mission, step and trigger together; the delay of 100000 keeps the mission
        // from ending during the few steps a test runs.
        testsupport::AddContent("scenes/Hub.scene.json", R"({"name": "Hub", "objects": [
          {"name": "Story", "components": [{"type": "StoryManager", "_levelInfos": [)" +
                                                             levels + R"(]}]},
          {"name": "Level", "components": [
            {"type": "StoryLevelController", "_levelInfo": {"asset": ")" +
                                                             controllerLevel + R"("},
             "_mission": {"ref": "mission"}},
            {"type": "MyMissions.Mission", "id": "mission", "_steps": [{"ref": "step"}]}],
           "children": [
            {"name": "Step", "components": [
              {"type": "MyMissions.TaskStep", "id": "step", "_completeTrigger": {"ref": "trigger"}}]},
            {"name": "Trigger", "active": false, "components": [
              {"type": "MyMissions.DelayedTrigger", "id": "trigger", "delay": 100000}]}]}]})");
        // Hub is loaded first and stays the active scene after Service is added, which is what
        // lets a test expect "Hub" when a load was refused.
        testsupport::LoadScene("Hub", engine::LoadSceneMode::Single);
        testsupport::LoadScene("Service");
        ASSERT_TRUE(StoryManager::Instance);
        ASSERT_TRUE(UIManager::Instance);
    }

    static StoryLevelController* Controller() {
        return engine::FindFirstObjectByType<StoryLevelController>();
    }
    // Call this after the controller's Activate(). The trigger object is inactive in the hub
    // content, so the mission must have reached its step before there is a trigger to fire.
    static void EndMission() {
        auto* trigger = engine::FindFirstObjectByType<MyMissions::DelayedTrigger>();
        ASSERT_TRUE(trigger) << "the mission's step is playing";
        trigger->Activate();
    }
    static StoryLevelCompletePanel* CompletePanel() {
        return UIManager::Instance->GetPanel<StoryLevelCompletePanel>();
    }
    // The active scene once the scene change asked for has had time to finish.
    static std::string SceneAfterLoad() {
        // A scene change is not taken as finished when the load call returns; checking the name
        // without these steps could still see the old scene.
        engine::Engine::Steps(3);
        return engine::SceneManager::GetActiveScene().name();
    }
    // Counts the events whose name matches exactly; each comparison adds 1 or 0, so a name that
    // was not sent gives 0.
    int Sent(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics->events())
            n += e.name == name;
        return n;
    }

    std::shared_ptr<engine::sdk::ScriptedAnalytics> analytics;

  private:
    std::filesystem::path folder_;
};

// One row: the progress saved beforehand, the call to make, the scene it must end in, and whether
// the story counts as complete before that call. A saved value of -1 means nothing is written.
struct LoadCase {
    const char* name;
    int saved;
    std::function<void(StoryManager&)> load;
    const char* scene;
    bool storyComplete;
};

class StoryLoads : public StoryProgression, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(StoryLoads, PickTheLevelFromProgressOrFallBackToTheSandbox) {
    const LoadCase& c = GetParam();
    Boot();
    // Skipping the write for -1 leaves the store empty, so those rows test the value read when no
    // progress exists. The last check then expects that reading to be -1 as well.
    if (c.saved != -1) PlayerData::SetLastCompleteStoryLevel(c.saved);
    // Completion follows the saved progress and not the level about to load: ContinueAfterLast
    // ends in the sandbox, yet the story is incomplete because nothing was saved.
    EXPECT_EQ(StoryManager::Instance->IsStoryComplete(), c.storyComplete);
    c.load(*StoryManager::Instance);
    const bool toSandbox = std::string(c.scene) == kSandbox;
    // A load reports one kind of play and never both, so each row checks that the other event was
    // not sent.
    EXPECT_EQ(Sent("PlayStoryMode"), toSandbox ? 0 : 1);
    EXPECT_EQ(Sent("PlaySandbox"), toSandbox ? 1 : 0);
    // The count is tested again because EXPECT does not stop the test: without an event, reading
    // events()[0] would go past the end of the list.
    if (!toSandbox && Sent("PlayStoryMode") == 1) {
        EXPECT_EQ(std::get<std::string>(analytics->events()[0].params.at(0).value), c.scene);
    }
    EXPECT_EQ(SceneAfterLoad(), c.scene);
    // Odd values come back as they were saved: 40 and -6 are tolerated when a level is picked but
    // are not corrected in the store.
    EXPECT_EQ(PlayerData::LastCompleteStoryLevel(), c.saved) << "loading never touches the progress";
}

// The level picked is the one after the given index: 0 leads to "Story 1", while 2 leads to
// position 3, past the list, and so to the sandbox. Negative values start at "Story 0". INT_MAX is
// a row because adding 1 to it would overflow an int. FirstWhenComplete shows that asking for the
// first level ignores finished progress.
INSTANTIATE_TEST_SUITE_P(
    Story, StoryLoads,
    ::testing::Values(
        LoadCase{"FreshSave", -1, [](StoryManager& s) { s.LoadStoryMode(); }, "Story 0", false},
        LoadCase{"AfterFirst", 0, [](StoryManager& s) { s.LoadStoryMode(); }, "Story 1", false},
        LoadCase{"AfterLast", 2, [](StoryManager& s) { s.LoadStoryMode(); }, kSandbox, true},
        LoadCase{"SavedBeyondTheList", 40, [](StoryManager& s) { s.LoadStoryMode(); }, kSandbox, true},
        LoadCase{"SavedBelowNothing", -6, [](StoryManager& s) { s.LoadStoryMode(); }, "Story 0", false},
        LoadCase{"NextAfterFirst", -1, [](StoryManager& s) { s.LoadNextStoryLevel(0); }, "Story 1", false},
        LoadCase{"ContinueAfterLast", -1, [](StoryManager& s) { s.LoadNextStoryLevel(2); }, kSandbox, false},
        LoadCase{"NextAfterHugeIndex", -1, [](StoryManager& s) { s.LoadNextStoryLevel(INT_MAX); }, kSandbox,
                 false},
        LoadCase{"NextAfterNegativeIndex", -1, [](StoryManager& s) { s.LoadNextStoryLevel(-9); }, "Story 0",
                 false},
        LoadCase{"FirstWhenComplete", 2, [](StoryManager& s) { s.LoadFirstStoryLevel(); }, "Story 0", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The middle level is used so that the expected 1 differs from both the fresh -1 and a default 0.
// It also shows that the progress takes the level's own index, even though level 0 was not
// completed before.
TEST_F(StoryProgression, CompletingALevelSavesItShowsThePanelAndReportsTheFunnel) {
    Boot(R"({"asset": "data/story0.asset.json"}, {"asset": "data/story1.asset.json"},
            {"asset": "data/story2.asset.json"})",
         "data/story1.asset.json");
    Controller()->Activate();
    // Starting the level already sends a report, with IsComplete false, but must not save
    // anything; both are checked before the mission ends because the next report replaces this
    // one.
    EXPECT_EQ(AnalyticManager::Instance->lastReportJson(), R"({"LevelIndex":1,"IsComplete":false})");
    EXPECT_EQ(PlayerData::LastCompleteStoryLevel(), -1);

    EndMission();
    EXPECT_EQ(PlayerData::LastCompleteStoryLevel(), 1);
    EXPECT_TRUE(CompletePanel()->gameObject()->activeSelf());
    EXPECT_EQ(CompletePanel()->LevelIndex(), 1);
    EXPECT_EQ(AnalyticManager::Instance->lastReportJson(), R"({"LevelIndex":1,"IsComplete":true})");
}

// Level 0 is completed while the progress stands at 1. Storing the index of the finished level
// unconditionally would drop the progress to 0 and lock the player back to an earlier level.
TEST_F(StoryProgression, ReplayingAnEarlierLevelNeverLowersTheProgress) {
    Boot();
    PlayerData::SetLastCompleteStoryLevel(1);
    Controller()->Activate();
    EndMission();
    EXPECT_EQ(PlayerData::LastCompleteStoryLevel(), 1);
    EXPECT_EQ(CompletePanel()->LevelIndex(), 0) << "the panel still marks the level just played";
}

TEST_F(StoryProgression, ALevelOutsideTheListLeavesTheProgressAlone) {
    // "stray" says it is level 5 of three; a missing level info says nothing at all.
    Boot(R"({"asset": "data/story0.asset.json"}, {"asset": "data/story1.asset.json"},
            {"asset": "data/story2.asset.json"})",
         "data/stray.asset.json");
    PlayerData::SetLastCompleteStoryLevel(0);
    engine::LogCapture logs;
    Controller()->Activate();
    EndMission();
    // Index 5 is refused and not clamped to the last level. Had it been stored, the story would
    // count as complete, as the row with 40 saved shows.
    EXPECT_EQ(PlayerData::LastCompleteStoryLevel(), 0);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "outside the 3 levels"));
    EXPECT_FALSE(StoryManager::Instance->IsStoryComplete());

    // Called directly because the controller in this hub does have a level info; the null must be
    // logged and leave the saved 0 as it is.
    StoryManager::Instance->OnLevelComplete(nullptr);
    EXPECT_EQ(PlayerData::LastCompleteStoryLevel(), 0);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "without its level info"));
}

TEST_F(StoryProgression, ProgressIsSavedEvenWhenTheCompletePanelIsMissing) {
    Boot();
    // The panel is removed before the mission ends, so the save cannot depend on the panel being
    // shown; its absence is only logged.
    engine::DestroyImmediate(CompletePanel()->gameObject());
    engine::LogCapture logs;
    Controller()->Activate();
    EndMission();
    EXPECT_EQ(PlayerData::LastCompleteStoryLevel(), 0);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "StoryLevelCompletePanel"));
}

TEST_F(StoryProgression, BadLevelListsAreReportedAndLoadNothing) {
    // The capture opens before Boot because the list is checked while the hub starts; opened later
    // it would miss the two errors expected first.
    engine::LogCapture logs;
    // Position 1 names a scene that does not exist, position 2 says it is level 5, position 3 is empty.
    Boot(R"({"asset": "data/story0.asset.json"}, {"asset": "data/lost.asset.json"},
            {"asset": "data/stray.asset.json"}, null)");
    EXPECT_TRUE(logs.Has(LogLevel::Error, "at position 2 has _index 5"));
    EXPECT_TRUE(logs.Has(LogLevel::Error, "story level 3 in _levelInfos is missing"));

    // The level after 0 is position 1, the lost asset, whose index is right and whose scene does
    // not exist, so the error appears only on loading.
    StoryManager::Instance->LoadNextStoryLevel(0);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "names scene 'Nowhere'"));
    // The level after 2 is position 3, the null entry. It lies inside the list, so it is refused
    // and does not count as the end of the story.
    StoryManager::Instance->LoadNextStoryLevel(2);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "nothing is loaded"));
    EXPECT_EQ(Sent("PlayStoryMode"), 0) << "no play is reported for a level that did not load";
    // A broken entry leaves the player where they are; the sandbox is the fallback for running
    // past the list, not for bad content.
    EXPECT_EQ(SceneAfterLoad(), "Hub");

    // The content rules find the bad scene name without any load being tried. The messages are
    // joined so that a failed check prints them all.
    engine::ContentErrors errors;
    engine::ContentDatabase::RunRules(errors);
    std::string all;
    for (const auto& e : errors)
        all += e.ToString() + "\n";
    EXPECT_NE(all.find("no scene named 'Nowhere'"), std::string::npos) << all;
}

// With no levels the story is complete even on a fresh save. Unlike a broken entry, an empty list
// logs an error and still loads the sandbox, so the player is not left in the hub.
TEST_F(StoryProgression, AnEmptyStoryGoesStraightToTheSandbox) {
    Boot("");
    engine::LogCapture logs;
    EXPECT_TRUE(StoryManager::Instance->IsStoryComplete());
    StoryManager::Instance->LoadFirstStoryLevel();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "no story levels"));
    EXPECT_EQ(SceneAfterLoad(), kSandbox);
}

}  // namespace
