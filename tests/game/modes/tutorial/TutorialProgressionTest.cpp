// The sandbox tutorial road: which level the saved progress loads, the hand-over to the story, what
// completing a level records and shows on the row of level slots, and the tutorial scene's start and end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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
#include "engine/sdk/ads/ScriptedAdsMediation.h"
#include "engine/sdk/analytics/ScriptedAnalytics.h"
#include "engine/ui/UIImage.h"
#include "game/core/save/PlayerData.h"
#include "game/core/ui/UIManager.h"
#include "game/modes/missions/DelayedTrigger.h"
#include "game/modes/story/StoryManager.h"
#include "game/modes/tutorial/SandboxGamePanelParts.h"
#include "game/modes/tutorial/SandboxTutorialLevelCompletePanel.h"
#include "game/modes/tutorial/SandboxTutorialPanel.h"
#include "game/modes/tutorial/TutorialLevelController.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AdsMediationSdk.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/services/analytics/AnalyticsSdk.h"
#include "tests/support/ContentHelpers.h"

using engine::LogLevel;

namespace {

// Sets the number of level assets, slots and slot references alike. The scene names in SetUp and
// the five-part strings expected from Marks are written out by hand, so a different count means
// changing those as well.
constexpr int kLevels = 5;

// The same path serves as the key under which SetUp adds the asset and as the reference the hub
// scene uses, so the two cannot drift apart. The completion test also expects the "tutorial2" part
// of this path in the log.
std::string Level(int i) {
    return "data/tutorial" + std::to_string(i) + ".asset.json";
}

// Gives the entries without surrounding brackets, because Boot splices them between the brackets
// of "_levelInfos". The comma goes before an entry rather than after it, and is left out for i =
// 0, so the list has no trailing comma and stays valid JSON.
std::string AllLevels() {
    std::string list;
    for (int i = 0; i < kLevels; ++i)
        list += std::string(i ? ", " : "") + R"({"asset": ")" + Level(i) + R"("})";
    return list;
}

// Five slots, each with its done, closed and current objects and its two images.
std::string Slots() {
    std::string slots;
    for (int i = 0; i < kLevels; ++i) {
        // The index is part of each id, which keeps the references of one slot on its own
        // children: slot 2 points to c2, x2, u2, img2 and bg2. Without it the five slots would
        // share ids within one scene.
        const std::string n = std::to_string(i);
        slots += std::string(i ? "," : "") + R"({"name": "Slot)" + n + R"(", "components": [
          {"type": "LevelProgressSlotUI", "id": "slot)" +
                 n + R"(", "completeUI": [{"ref": "c)" + n + R"("}], "closedUI": [{"ref": "x)" + n +
                 R"("}], "currentUI": [{"ref": "u)" + n + R"("}], "image": {"ref": "img)" + n +
                 R"("}, "bgImage": {"ref": "bg)" + n + R"("}}],
          "children": [{"id": "c)" +
                 n + R"(", "name": "Done"}, {"id": "x)" + n + R"(", "name": "Closed"},
                       {"id": "u)" +
                 n + R"(", "name": "Current"},
                       {"name": "Image", "components": [{"type": "Image", "id": "img)" +
                 n + R"("}]},
                       {"name": "Bg", "components": [{"type": "Image", "id": "bg)" +
                 n + R"("}]}]})";
    }
    return slots;
}

// The order of these references becomes the order of missionProgressUIs. Marks and the colour
// check index that list by level, so entry i has to be the slot of level i.
std::string SlotRefs() {
    std::string refs;
    for (int i = 0; i < kLevels; ++i)
        refs += std::string(i ? ", " : "") + R"({"ref": "slot)" + std::to_string(i) + R"("})";
    return refs;
}

// Five tutorial levels with scenes "Tutorial 0".."Tutorial 4" and one story level after them. The hub
// holds both managers and a tutorial scene manager whose level ends when its (very long) delayed trigger is
// activated by hand.
class TutorialProgression : public ::testing::Test {
  protected:
    // Prepares storage, SDK doubles and scene content but loads no scene. Boot does that later, so
    // a test can still choose the level, the delay and the level list.
    void SetUp() override {
        // The process id and the test name keep the saved progress of tests that run at the same
        // time in separate folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("tutorial-progression-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids get reused, so a folder of the same name may be left from an earlier run.
        // Clearing it gives the test an empty store, which the checks for a last completed level
        // of -1 depend on.
        std::filesystem::remove_all(folder_);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // its preference store.
        ASSERT_TRUE(engine::PreferenceStore::Get().Open(folder_));
        // Both doubles are set before a scene is loaded, so they are in place when the analytics
        // and ads managers come up. The fixture keeps a shared pointer to each so that tests can
        // read back the recorded events and calls.
        analytics = std::make_shared<engine::sdk::ScriptedAnalytics>(true);
        AnalyticsSdk::Set(analytics);
        ads = std::make_shared<engine::sdk::ScriptedAdsMediation>();
        AdsMediationSdk::Set(ads);

        // The overlay and the complete panel start inactive, so a test that finds one shown knows
        // that the game code opened it. The Hud names just a fire, an add and a jump button; its
        // other controls stay unset, which the layout test uses to provoke the missing-control
        // error.
        testsupport::AddContent("scenes/Service.scene.json", R"({"name": "Service", "objects": [
          {"name": "UI", "components": [{"type": "UIManager"}], "children": [
            {"name": "Loading", "active": false, "components": [{"type": "LoadingPanel"}]},
            {"name": "Overlay", "active": false, "components": [{"type": "SandboxTutorialPanel"}]},
            {"name": "Complete", "active": false, "components": [
              {"type": "SandboxTutorialLevelCompletePanel", "_continueButton": {"ref": "continue"},
               "missionProgressUIs": [)" + SlotRefs() + R"(]}],
             "children": [{"name": "Continue", "components": [{"type": "Button", "id": "continue"}]}, )" +
                                                                 Slots() + R"(]},
            {"name": "Hud", "components": [
              {"type": "SandboxGamePanelParts", "fireButton": {"ref": "fire"}, "addButton": {"ref": "add"},
               "jumpButtons": [{"ref": "jump"}]}],
             "children": [{"id": "fire", "name": "Fire"}, {"id": "add", "name": "Add"},
                          {"id": "jump", "name": "Jump"}]}]},
          {"name": "Analytics", "components": [{"type": "AnalyticManager"}]},
          {"name": "Ads", "components": [{"type": "AdsManager"}]}]})");
        // The blue channel grows by 0.25 per level, so that a slot's background tells which level
        // it was coloured from: level 3 gives 0.75. Quarters are exact in binary floating point.
        for (int i = 0; i < kLevels; ++i)
            testsupport::AddContent(
                Level(i), R"({"type": "TutorialLevelInfo", "_bgColor": [0, 0, )" + std::to_string(i * 0.25) +
                              R"(, 1], "_sceneName": "Tutorial )" + std::to_string(i) + R"("})");
        // A valid level that AllLevels leaves out. It borrows the scene name of level 0, so a
        // match by scene name would wrongly take it for a listed level.
        testsupport::AddContent("data/extra.asset.json",
                                R"({"type": "TutorialLevelInfo", "_sceneName": "Tutorial 0"})");
        testsupport::AddContent("data/story0.asset.json",
                                R"({"type": "StoryLevelInfo", "_sceneName": "Story 0"})");
        // The target scenes can be empty because the tests look only at the name of the active
        // scene after a load.
        for (const char* scene :
             {"Tutorial 0", "Tutorial 1", "Tutorial 2", "Tutorial 3", "Tutorial 4", "Story 0"})
            testsupport::AddContent(std::string("scenes/") + scene + ".scene.json",
                                    std::string(R"({"name": ")") + scene + R"(", "objects": []})");
    }
    void TearDown() override {
        // The store is closed before its folder is deleted, so the files are not removed from
        // under an open store.
        engine::PreferenceStore::Get().Close();
        std::filesystem::remove_all(folder_);
    }

    // The hub; its tutorial scene manager plays `level` after `delay` seconds of finish delay.
    void Boot(const std::string& level = Level(0), float delay = 0, const std::string& levels = AllLevels(),
              bool withStory = true) {
        // `level` is what the controller plays and `levels` is what the manager knows; they are
        // separate so that a test can play a level the list lacks. The trigger's delay of 100000 s
        // is far beyond the few seconds a test simulates, so the mission ends when EndMission is
        // called and not by itself.
        testsupport::AddContent("scenes/Hub.scene.json", R"({"name": "Hub", "objects": [
          {"name": "Services", "components": [{"type": "ServicesLoader"}]},
          {"name": "Managers", "components": [
            {"type": "TutorialManager", "_levelInfos": [)" + levels +
                                                             R"(]}, {"type": "StoryManager",
             "_levelInfos": [)" + (withStory ? R"({"asset": "data/story0.asset.json"})" : "") +
                                                             R"(]},
            {"type": "TutorialSceneManager", "_levelController": {"ref": "controller"}}]},
          {"name": "Level", "components": [
            {"type": "TutorialLevelController", "id": "controller", "_levelInfo": {"asset": ")" +
                                                             level + R"("}, "_mission": {"ref": "mission"},
             "delayBeforeFinish": )" + std::to_string(delay) +
                                                             R"(},
            {"type": "MyMissions.Mission", "id": "mission", "_steps": [{"ref": "step"}]}],
           "children": [
            {"name": "Step", "components": [
              {"type": "MyMissions.TaskStep", "id": "step", "_completeTrigger": {"ref": "trigger"}}]},
            {"name": "Trigger", "active": false, "components": [
              {"type": "MyMissions.DelayedTrigger", "id": "trigger", "delay": 100000}]}]}]})");
        testsupport::LoadScene("Hub", engine::LoadSceneMode::Single);
        // The trigger object is inactive in the scene data, so finding it shows that the mission
        // has reached its step. The limit of ten frames turns a level that does not start into a
        // failed assertion instead of an endless loop.
        for (int i = 0; i < 10 && !engine::FindFirstObjectByType<MyMissions::DelayedTrigger>(); ++i)
            engine::Engine::Step();
        ASSERT_TRUE(TutorialManager::Instance);
        ASSERT_TRUE(engine::FindFirstObjectByType<MyMissions::DelayedTrigger>()) << "the level started";
    }

    // Dereferences the search result directly, so it needs a successful Boot, which has already
    // waited until the trigger can be found. With a finish delay of 0 the tests still step one
    // frame before they look at the outcome.
    static void EndMission() { engine::FindFirstObjectByType<MyMissions::DelayedTrigger>()->Activate(); }
    static SandboxTutorialLevelCompletePanel* CompletePanel() {
        return UIManager::Instance->GetPanel<SandboxTutorialLevelCompletePanel>();
    }
    // Reads the panel object's own active flag, not whether its parents are active too.
    static bool Shown(PanelUI* panel) { return panel->gameObject()->activeSelf(); }
    // Per slot: "C" done, "X" closed, "U" current objects on.
    static std::string Marks() {
        std::string marks;
        // Looks at the first object of each list, which is enough because Slots gives every list
        // exactly one. The letters are independent, so a slot that is both done and current reads
        // "CU"; completing level 2 of five gives "C C CU X X".
        for (const auto& ref : CompletePanel()->missionProgressUIs) {
            LevelProgressSlotUI* slot = ref.get();
            if (!marks.empty()) marks += " ";
            if (slot->completeUI[0]->activeSelf()) marks += "C";
            if (slot->closedUI[0]->activeSelf()) marks += "X";
            if (slot->currentUI[0]->activeSelf()) marks += "U";
        }
        return marks;
    }
    static std::string SceneAfterLoad() {
        // A requested load takes effect over the following frames, hence the three steps before
        // the name is read. This also advances the game, so checks on the moment of the request
        // belong before this call.
        engine::Engine::Steps(3);
        return engine::SceneManager::GetActiveScene().name();
    }
    int Sent(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics->events())
            n += e.name == name;
        return n;
    }

    std::shared_ptr<engine::sdk::ScriptedAnalytics> analytics;
    std::shared_ptr<engine::sdk::ScriptedAdsMediation> ads;

  private:
    std::filesystem::path folder_;
};

// One row of the loading table. `saved` is stored before `load` runs, and `tutorialComplete` is
// the answer expected from that saved value alone, whatever `load` does afterwards.
struct LoadCase {
    const char* name;
    int saved;
    std::function<void(TutorialManager&)> load;
    const char* scene;
    bool tutorialComplete;
};

// Combines the fixture's SetUp and Boot with the table rows, so each row runs as a test of its own
// with a fresh store and fresh scenes.
class TutorialLoads : public TutorialProgression, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(TutorialLoads, PickTheLevelFromProgressOrHandOverToTheStory) {
    const LoadCase& c = GetParam();
    Boot();
    // The progress is written after Boot, so the manager has to read the stored value when asked;
    // one cached at start-up would fail here. With five levels, 4 counts as complete and 3 does
    // not.
    PlayerData::SetLastCompleteSandboxTutorialLevel(c.saved);
    EXPECT_EQ(TutorialManager::Instance->IsSandboxTutorialComplete(), c.tutorialComplete);
    c.load(*TutorialManager::Instance);
    // The expected scene decides which analytics event is due: exactly one of the two, sent once.
    // The counts are taken before any frame runs, so the event must go out within the load call
    // itself.
    const bool toStory = std::string(c.scene) == "Story 0";
    EXPECT_EQ(Sent("PlayTutorialMode"), toStory ? 0 : 1);
    EXPECT_EQ(Sent("PlayStoryMode"), toStory ? 1 : 0);
    EXPECT_EQ(SceneAfterLoad(), c.scene);
    // Loading must leave the save untouched. The row with -8 still reads -8 here, so a value below
    // the range is handled while choosing the level and not corrected in the store.
    EXPECT_EQ(PlayerData::LastCompleteSandboxTutorialLevel(), c.saved);
}

// LoadSandboxTutorialMode goes by the save and opens the level after it: 3 leads to "Tutorial 4",
// while 4 runs past the list and leads to the story. LoadNextSandboxTutorialLevel goes by its
// argument: with -1 saved, 2 leads to "Tutorial 3". That is why ContinueAfterLast reaches the
// story although the tutorial is not complete by the save.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, TutorialLoads,
    ::testing::Values(
        LoadCase{"FreshSave", -1, [](TutorialManager& t) { t.LoadSandboxTutorialMode(); }, "Tutorial 0",
                 false},
        LoadCase{"AfterFourth", 3, [](TutorialManager& t) { t.LoadSandboxTutorialMode(); }, "Tutorial 4",
                 false},
        LoadCase{"AfterLast", 4, [](TutorialManager& t) { t.LoadSandboxTutorialMode(); }, "Story 0", true},
        LoadCase{"SavedBelowNothing", -8, [](TutorialManager& t) { t.LoadSandboxTutorialMode(); },
                 "Tutorial 0", false},
        LoadCase{"ContinueAfterThird", -1, [](TutorialManager& t) { t.LoadNextSandboxTutorialLevel(2); },
                 "Tutorial 3", false},
        LoadCase{"ContinueAfterLast", -1, [](TutorialManager& t) { t.LoadNextSandboxTutorialLevel(4); },
                 "Story 0", false},
        LoadCase{"ContinueAfterUnlisted", -1, [](TutorialManager& t) { t.LoadNextSandboxTutorialLevel(-1); },
                 "Tutorial 0", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialProgression, TheSceneShowsTheOverlayAndPlaysTheLevel) {
    Boot(Level(1));
    EXPECT_TRUE(Shown(UIManager::Instance->GetPanel<SandboxTutorialPanel>()));
    auto* controller = engine::FindFirstObjectByType<TutorialLevelController>();
    // The index is the level's position in the manager's list. Level 1 is booted rather than 0 so
    // that a default index of zero cannot pass.
    EXPECT_EQ(controller->LevelIndex(), 1);
    EXPECT_EQ(AnalyticManager::Instance->lastReportJson(), R"({"LevelIndex":1,"IsComplete":false})");
}

TEST_F(TutorialProgression, CompletionWaitsTheFinishDelayInGameTime) {
    Boot(Level(2), 2);
    EndMission();
    // Frames are 1/60 s, so 60 of them cover half of the 2 s delay, and neither the panel nor the
    // saved progress may have changed yet. The 62 that follow make 122 frames, two more than the
    // delay needs.
    engine::Engine::Steps(60);  // 1 s
    EXPECT_FALSE(Shown(CompletePanel()));
    EXPECT_EQ(PlayerData::LastCompleteSandboxTutorialLevel(), -1);
    engine::Engine::Steps(62);
    EXPECT_TRUE(Shown(CompletePanel()));
    EXPECT_EQ(PlayerData::LastCompleteSandboxTutorialLevel(), 2);
    EXPECT_EQ(AnalyticManager::Instance->lastReportJson(), R"({"LevelIndex":2,"IsComplete":true})");
}

TEST_F(TutorialProgression, TheCompletePanelMarksTheRowShowsABannerAndContinues) {
    Boot(Level(2));
    // Capturing starts before the mission ends because the completion line is logged during the
    // steps that follow.
    engine::LogCapture logs;
    EndMission();
    engine::Engine::Step();
    ASSERT_TRUE(Shown(CompletePanel()));
    // Level 2 was just finished: slots 0 and 1 lie before it, slot 2 is both done and current, and
    // slots 3 and 4 are still closed.
    EXPECT_EQ(Marks(), "C C CU X X");
    EXPECT_TRUE(logs.Has(LogLevel::Info, "Tutorial Level Completed | tutorial2"));
    EXPECT_TRUE(AdsManager::BannerIsShown());
    EXPECT_NE(std::find(ads->calls().begin(), ads->calls().end(), "banner 1 SetPosition bottom_left"),
              ads->calls().end());
    // Slot 3 is closed at this point, so the check also shows that a closed slot gets its colour.
    // The expected blue is 3 * 0.25.
    auto* slot = CompletePanel()->missionProgressUIs[3].get();
    EXPECT_FLOAT_EQ(slot->bgImage->color.b, 0.75f) << "each slot shows its own level's colour";

    engine::Engine::Step();  // the panel's first frame binds the continue button
    engine::GameObject::Find("Continue")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(SceneAfterLoad(), "Tutorial 3");
}

TEST_F(TutorialProgression, ReplayingAnEarlierLevelKeepsTheProgressAndMarksOnlyThatLevel) {
    Boot(Level(0));
    // Set after Boot and before the mission ends, so the save is already ahead when level 0
    // completes. Recording must keep the higher value, 3, whereas the row is drawn from the level
    // just played: slots 1 to 3 read closed in spite of the save.
    PlayerData::SetLastCompleteSandboxTutorialLevel(3);
    EndMission();
    engine::Engine::Step();
    EXPECT_EQ(PlayerData::LastCompleteSandboxTutorialLevel(), 3);
    EXPECT_EQ(Marks(), "CU X X X X");
}

TEST_F(TutorialProgression, AnUnlistedLevelNeverRaisesTheProgressAndClosesEverySlot) {
    Boot("data/extra.asset.json");
    EndMission();
    engine::Engine::Step();
    // A fresh save reads -1, so the value shows that completing a level outside the list recorded
    // nothing.
    EXPECT_EQ(PlayerData::LastCompleteSandboxTutorialLevel(), -1);
    EXPECT_EQ(Marks(), "X X X X X");
}

TEST_F(TutorialProgression, SlotsBeyondAShortListAreMarkedClosedWithoutAPicture) {
    // The list ends after level 1 while the panel still has five slots, so the row must be filled
    // past the end of the list. Completing level 1 also finishes the tutorial, since completeness
    // is measured against the list's length and not the number of slots.
    Boot(Level(1), 0, R"({"asset": "data/tutorial0.asset.json"}, {"asset": "data/tutorial1.asset.json"})");
    EndMission();
    engine::Engine::Step();
    EXPECT_EQ(Marks(), "C CU X X X");
    EXPECT_TRUE(TutorialManager::Instance->IsSandboxTutorialComplete());
}

TEST_F(TutorialProgression, WithoutAStoryTheLastContinueIsReportedAndStays) {
    Boot(Level(4), 0, AllLevels(), false);
    engine::LogCapture logs;
    // The hub contains a StoryManager component even when `withStory` is false; that flag only
    // empties its level list. Clearing Instance is what makes the manager appear absent to the
    // hand-over.
    StoryManager::Instance.reset();
    TutorialManager::Instance->LoadNextSandboxTutorialLevel(4);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "no StoryManager"));
    EXPECT_EQ(SceneAfterLoad(), "Hub");
}

TEST_F(TutorialProgression, LeavingTheSceneRestoresTheSandboxLayout) {
    Boot();
    // The pointer is taken before the load and used after it, which works because these parts come
    // from the service scene and outlive the change from the hub to "Tutorial 1".
    SandboxGamePanelParts* parts = SandboxGamePanelParts::Instance.get();
    parts->SetActiveFireButton(false);
    parts->SetActiveJumpButtons(false);
    engine::LogCapture logs;
    TutorialManager::Instance->LoadNextSandboxTutorialLevel(0);
    EXPECT_EQ(SceneAfterLoad(), "Tutorial 1");
    EXPECT_TRUE(parts->GetFireButton()->activeSelf());
    EXPECT_TRUE(parts->GetJumpButtons()[0]->activeSelf());
    // The Hud defines no storyModeButton, so restoring the layout meets an unset control. It is
    // reported by name, and the fire and jump buttons come back all the same.
    EXPECT_TRUE(logs.Has(LogLevel::Error, "storyModeButton is missing")) << "a missing control is named";
}

}  // namespace
