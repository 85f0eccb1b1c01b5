// The level script: a mission's steps one after the other, task steps ending on their trigger, the order
// of actions, events and trigger switches, the small drivers, and the task lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/log/LogCapture.h"
#include "game/core/combat/HealthController.h"
#include "game/modes/missions/AnyTriggerUI.h"
#include "game/modes/missions/DoActionOnStart.h"
#include "game/modes/missions/DoActionOnTrigger.h"
#include "game/modes/missions/EnableObjectAction.h"
#include "game/modes/missions/Mission.h"
#include "game/modes/missions/MultipleHealthControllersDeathTrigger.h"
#include "game/modes/missions/MultipleHealthTriggerUI.h"
#include "game/modes/missions/TaskStep.h"
#include "tests/game/modes/missions/MissionsTestSupport.h"

using namespace engine;
using namespace MyMissions;
using namespace missionstest;

namespace {

class MissionScript : public ::testing::Test {
  protected:
    // The journal is static and outlives a test, so leftover entries would otherwise lead the next
    // test's first comparison.
    void SetUp() override { Journal::text.clear(); }

    // A mission with start action "ms" and end action "me", all events journaled.
    Mission* MakeMission() {
        // Must run before AddStep, which appends to the mission stored here. A later call replaces
        // that pointer, as the table test does for each row.
        mission = MakeObject("Mission")->AddComponent<Mission>();
        mission->_startActions = {Ref<MyAction>(MakeAction("ms"))};
        mission->_endActions = {Ref<MyAction>(MakeAction("me"))};
        mission->StartEvent.AddListener([] { Journal::Add("M.Start"); });
        mission->EndEvent.AddListener([] { Journal::Add("M.End"); });
        return mission;
    }

    // Task step `name` with start action "<name>s", end action "<name>e" and its own trigger "t<name>".
    TaskStep* AddStep(const std::string& name, JournalTrigger* trigger = nullptr) {
        auto* step = MakeObject(name)->AddComponent<TaskStep>();
        step->_startActions = {Ref<MyAction>(MakeAction(name + "s"))};
        step->_endActions = {Ref<MyAction>(MakeAction(name + "e"))};
        // A trigger passed in is used as it is, which lets two steps share one. Otherwise the step
        // gets its own, created inactive so that "t<name>.on" appears in the journal when the step
        // switches it on.
        step->_completeTrigger = trigger ? trigger : MakeTrigger("t" + name);
        step->StartEvent.AddListener([name] { Journal::Add(name + ".Start"); });
        step->EndEvent.AddListener([name] { Journal::Add(name + ".End"); });
        step->OnPlay.AddListener([name] { Journal::Add(name + ".OnPlay"); });
        step->OnComplete.AddListener([name] { Journal::Add(name + ".OnComplete"); });
        // Steps play in the order of the AddStep calls, because each is appended to the mission's
        // list.
        mission->_steps.emplace_back(step);
        return step;
    }

    static MyTrigger* TriggerOf(TaskStep* step) { return step->_completeTrigger.get(); }

    Mission* mission = nullptr;
};

TEST_F(MissionScript, OneTaskStepRunsStartToEndInOrder) {
    MakeMission();
    TaskStep* a = AddStep("A");
    mission->Play();
    EXPECT_EQ(Journal::Take(), "M.Start ms.play As.play A.Start tA.on tA.init A.OnPlay")
        << "the mission raises its event before its actions; a step plays its actions first";
    EXPECT_EQ(mission->ActiveStep(), a);

    // Everything up to the step's OnComplete happens inside this call, so the journal can be
    // compared without running a frame.
    TriggerOf(a)->Activate();
    EXPECT_EQ(Journal::Take(), "As.stop Ae.play A.End ms.stop me.play M.End tA.off A.OnComplete")
        << "the mission completes inside the step's end, before the step switches its trigger off";
    EXPECT_FALSE(TriggerOf(a)->gameObject()->activeSelf());
    // After the last step the index stands one past the end: 1 for a mission with a single step.
    EXPECT_EQ(mission->StepIndex(), 1);
}

TEST_F(MissionScript, TheNextStepStartsBeforeTheEndedOneLetsGoOfItsTrigger) {
    MakeMission();
    TaskStep* a = AddStep("A");
    TaskStep* b = AddStep("B");
    mission->Play();
    // Drops the entries written by starting the mission, so the next comparison holds just the
    // handover from A to B.
    Journal::Take();
    TriggerOf(a)->Activate();
    EXPECT_EQ(Journal::Take(),
              "As.stop Ae.play A.End Bs.play B.Start tB.on tB.init B.OnPlay tA.off A.OnComplete");
    EXPECT_EQ(mission->ActiveStep(), b);
    // Activate is called directly on a trigger that is already switched off, so the silence has to
    // come from the step having unsubscribed.
    TriggerOf(a)->Activate();
    EXPECT_EQ(Journal::Take(), "") << "the ended step no longer listens to its trigger";
    TriggerOf(b)->Activate();
    EXPECT_EQ(Journal::Take(), "Bs.stop Be.play B.End ms.stop me.play M.End tB.off B.OnComplete");
}

TEST_F(MissionScript, ATriggerThatFiresWhileBeingEnabledCompletesTheStepBeforeItsOnPlay) {
    MakeMission();
    TaskStep* a = AddStep("A");
    AddStep("B");
    // The cast holds because AddStep made this trigger with MakeTrigger. The flag makes Init call
    // Activate while A is still inside its own Play.
    static_cast<JournalTrigger*>(TriggerOf(a))->fireOnInit = true;
    mission->Play();
    // The calls nest. A's Play enables tA, whose Init ends A and plays the whole of B's start.
    // Control then returns to A's ending, which writes tA.off and A.OnComplete, and last to A's
    // interrupted Play, which raises A.OnPlay.
    EXPECT_EQ(
        Journal::Take(),
        "M.Start ms.play As.play A.Start tA.on tA.init As.stop Ae.play A.End Bs.play B.Start tB.on tB.init "
        "B.OnPlay tA.off A.OnComplete A.OnPlay");
    EXPECT_EQ(mission->StepIndex(), 1);
}

TEST_F(MissionScript, TwoStepsSharingOneTriggerLeaveItSwitchedOffAndUsed) {
    MakeMission();
    JournalTrigger* shared = MakeTrigger("t");
    shared->IsDisposable = true;
    AddStep("A", shared);
    TaskStep* b = AddStep("B", shared);
    mission->Play();
    // This one activation ends A and uses up the disposable trigger, which B now waits on as well.
    shared->Activate();
    EXPECT_EQ(mission->ActiveStep(), b);
    EXPECT_FALSE(shared->gameObject()->activeSelf())
        << "the first step switched it off after the second switched it on";
    Journal::Take();
    shared->Activate();
    EXPECT_EQ(Journal::Take(), "") << "a disposable trigger is already used";
    // B cannot complete, because its trigger will not fire a second time, so the mission stays on
    // it.
    EXPECT_EQ(mission->ActiveStep(), b);
}

TEST_F(MissionScript, PlayingAgainStartsOverWithoutTheEarlierRunDrivingIt) {
    MakeMission();
    TaskStep* a = AddStep("A");
    TaskStep* b = AddStep("B");
    // The third step makes a double advance visible. Without it, index 2 would already be the end
    // of the mission.
    AddStep("C");
    mission->Play();
    TriggerOf(a)->Activate();
    ASSERT_EQ(mission->ActiveStep(), b);
    // The mission is restarted while B is still waiting on its trigger, so B's subscription from
    // the first run must be dropped.
    mission->Play();
    EXPECT_EQ(mission->ActiveStep(), a);
    TriggerOf(a)->Activate();
    Journal::Take();
    TriggerOf(b)->Activate();
    // After the restart, A's end moves the index to 1 and B's end to 2. A listener left from the
    // first run would advance it again to 3 and write M.End.
    EXPECT_EQ(mission->StepIndex(), 2) << "one step end moves the mission on by one step";
    EXPECT_EQ(Journal::Take().find("M.End"), std::string::npos);
}

TEST_F(MissionScript, BrokenListsAreReportedAndTheScriptGoesOn) {
    struct Row {
        const char* name;
        // The loop compares this with 0 alone, so a missing step can be placed at the front and
        // nowhere else.
        int missingStepAt;  // -1: none
        bool noSteps;
        bool brokenStartAction;  // an action whose target is missing, then a missing entry
        const char* afterPlay;
        const char* reported;
    };
    const Row rows[] = {
        {"no steps", -1, true, false, "M.Start ms.play ms.stop me.play M.End", "the mission has no steps"},
        {"a missing step", 0, false, false, "M.Start ms.play As.play A.Start tA.on tA.init A.OnPlay",
         "_steps[0] is missing; skipped"},
        {"a broken and a missing action", -1, false, true,
         "M.Start ms.play As.play A.Start tA.on tA.init A.OnPlay", "_startActions[2] is missing; skipped"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Created anew for each row, so a message reported in one row cannot satisfy the check of
        // another.
        LogCapture logs;
        MakeMission();
        // The empty entry goes in before A and so takes index 0, matching the reported
        // "_steps[0]". A's entries in the expected journal show that the mission moved on to it.
        if (row.missingStepAt == 0) mission->_steps.emplace_back();
        if (!row.noSteps) AddStep("A");
        if (row.brokenStartAction) {
            // MakeMission already put "ms" at index 0, so the action without a target lands at 1
            // and the empty entry at 2, which is why the report names "_startActions[2]".
            mission->_startActions.emplace_back(MakeObject("Broken")->AddComponent<EnableObjectAction>());
            mission->_startActions.emplace_back();
        }
        mission->Play();
        EXPECT_EQ(Journal::Take(), row.afterPlay);
        // An empty step list is reported as a warning, since the mission still runs to its end.
        // Missing entries are errors.
        EXPECT_TRUE(logs.Has(row.noSteps ? LogLevel::Warning : LogLevel::Error, row.reported))
            << row.reported;
        if (row.brokenStartAction) {
            EXPECT_TRUE(logs.Has(LogLevel::Error, "(MyMissions.EnableObjectAction)"));
        }
        ResetEngineForTests();
        // Emptied after the reset rather than before, because tearing down the objects can make
        // triggers write ".off" entries.
        Journal::Take();
    }
}

TEST(ActionDrivers, OnStartPlaysOnTheFirstFrameAndOnTriggerWhileEnabledNeitherStops) {
    // This test has no fixture to clear the journal for it.
    Journal::text.clear();
    auto* onStart = MakeObject("OnStart")->AddComponent<DoActionOnStart>();
    onStart->_actions = {Ref<MyAction>(MakeAction("s1")), Ref<MyAction>(MakeAction("s2"))};
    JournalTrigger* trigger = MakeTrigger("t", true);
    // The driver stays inactive until its trigger and actions are set, so it is enabled with both
    // in place.
    GameObject* driverObject = MakeObject("OnTrigger", false);
    auto* onTrigger = driverObject->AddComponent<DoActionOnTrigger>();
    onTrigger->_trigger = trigger;
    onTrigger->_actions = {Ref<MyAction>(MakeAction("a"))};
    driverObject->SetActive(true);
    // Enabling is immediate, but the start actions and the trigger's Init wait for the first
    // frame. That delay is what allows the actions to be assigned after the component was added.
    EXPECT_EQ(Journal::Take(), "t.on");
    Engine::Step();
    EXPECT_EQ(Journal::Take(), "s1.play s2.play t.init");
    Engine::Step();
    trigger->Activate();
    trigger->Activate();
    // The second frame added nothing, so the start actions play once, while the trigger driver
    // plays again for each activation. No ".stop" entry appears for either driver.
    EXPECT_EQ(Journal::Take(), "a.play a.play");
    // Disables the driver component alone. The trigger stays active and still fires, so the
    // silence comes from the driver.
    onTrigger->SetEnabled(false);
    trigger->Activate();
    EXPECT_EQ(Journal::Take(), "") << "disabled when the trigger fires: nothing played";
    onTrigger->SetEnabled(true);
    trigger->Activate();
    EXPECT_EQ(Journal::Take(), "a.play");
}

TEST(TaskLines, AreThePrefixTheTriggersDataAndThePostfix) {
    auto* any = MakeObject("Line")->AddComponent<AnyTriggerUI>();
    EXPECT_EQ(any->GetDataText(), "") << "no prefix, data or postfix: an empty line";
    any->taskTextPrefix = "Find ";
    any->data = "the key";
    any->taskTextPostfix = "!";
    // The three parts are joined without separators, so the space after "Find" has to be part of
    // the prefix.
    EXPECT_EQ(any->GetDataText(), "Find the key!");

    // The trigger object stays inactive while its list is filled, so all three enemies are known
    // when Enable(true) switches it on.
    GameObject* go = MakeObject("Deaths", false);
    auto* deaths = go->AddComponent<MultipleHealthControllersDeathTrigger>();
    std::vector<HealthController*> enemies;
    for (int i = 0; i < 3; ++i) {
        auto* health = MakeObject("Enemy" + std::to_string(i))->AddComponent<HealthController>();
        health->Init(10);
        enemies.push_back(health);
        deaths->healthControllers.emplace_back(health);
    }
    auto* line = MakeObject("Count")->AddComponent<MultipleHealthTriggerUI>();
    line->trigger = deaths;
    line->taskTextPrefix = "Killed ";
    std::vector<std::string> seen;
    int fired = 0;
    // The line is read inside the handler, so the count must already be raised when OnUpdated
    // fires. The first death gives "Killed 1/3", not "Killed 0/3".
    deaths->OnUpdated.Subscribe([&] { seen.push_back(line->GetDataText()); });
    deaths->ActivationEvent.Subscribe([&] { ++fired; });
    deaths->Enable(true);
    EXPECT_EQ(line->GetDataText(), "Killed 0/3");
    for (HealthController* enemy : enemies) {
        enemy->Kill();
        // The activation comes with the third death alone; after the first two the counter must
        // still be 0.
        EXPECT_EQ(fired, enemy == enemies.back() ? 1 : 0);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Killed 1/3", "Killed 2/3", "Killed 3/3"}));
}

}  // namespace
