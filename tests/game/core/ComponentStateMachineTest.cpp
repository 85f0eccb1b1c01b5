// The component state machine: switching rules, sub-states, and a switch made from inside a state.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "game/core/state/StateController.h"
#include "tests/support/TestLog.h"

using namespace engine;

namespace csmtest {

using testsupport::Joined;
using testsupport::Log;

// Logs entry and exit under a label.
class LoggedState : public StateBase {
    ENGINE_CLASS(LoggedState, StateBase)
  public:
    // Virtual, so the entry and exit logging below is shared and still prints the label of the
    // derived state.
    virtual const char* Label() const { return "Logged"; }
    void OnStart(StateController* c) override {
        StateBase::OnStart(c);
        Log().push_back(std::string(Label()) + ".OnStart");
    }
    void OnEnd() override {
        // The exit is logged before the base class does its part, the reverse of OnStart, where
        // the base goes first.
        Log().push_back(std::string(Label()) + ".OnEnd");
        StateBase::OnEnd();
    }
};

class ChaseState;

// Switches to chasing from its own Update once asked to, then goes on with its own code.
class IdleState : public LoggedState {
    ENGINE_CLASS(IdleState, LoggedState)
  public:
    // Static, so a test can ask for the switch without holding the state component. It outlives
    // the object and is therefore cleared in the test reset.
    static inline bool switchNow = false;
    const char* Label() const override { return "Idle"; }

  protected:
    void Update() override;
};

class ChaseState : public LoggedState {
    ENGINE_CLASS(ChaseState, LoggedState)
  public:
    const char* Label() const override { return "Chase"; }

  protected:
    // Start is logged apart from OnStart because the two come at different times: OnStart inside
    // the switch call, Start with the component's first frame.
    void Start() override { Log().push_back("Chase.Start"); }
    void Update() override { Log().push_back("Chase.Update"); }
};

// Derives from ChaseState so that a switch to ChaseState can be tried while a subclass of it is
// current.
class FastChaseState : public ChaseState {
    ENGINE_CLASS(FastChaseState, ChaseState)
  public:
    const char* Label() const override { return "FastChase"; }
};

// Defined after ChaseState, which is merely forward declared where IdleState is.
void IdleState::Update() {
    Log().push_back("Idle.Update");
    if (!switchNow) return;
    switchNow = false;
    SwitchState<ChaseState>();
    // By now OnEnd has run for this state, but its component exists until the end of the frame, so
    // the rest of the method can still run.
    Log().push_back("Idle.afterSwitch");
}

// Another component of the NPC that moves its machine on from its own Update (a toggle, a hit).
class Switcher : public Behaviour {
    ENGINE_CLASS(Switcher, Behaviour)
  public:
    bool fire = false;

  protected:
    void Update() override {
        if (!fire) return;
        // Cleared before the switch, so one request causes one switch.
        fire = false;
        GetComponent<StateController>()->SwitchState<ChaseState>();
    }
};

ENGINE_REGISTER(Switcher, "CsmTest.Switcher") {}
ENGINE_REGISTER(LoggedState, "CsmTest.LoggedState") {}
ENGINE_REGISTER(IdleState, "CsmTest.IdleState") {}
ENGINE_REGISTER(ChaseState, "CsmTest.ChaseState") {}
ENGINE_REGISTER(FastChaseState, "CsmTest.FastChaseState") {}
ENGINE_ON_TEST_RESET() {
    Log().clear();
    IdleState::switchNow = false;
}

}  // namespace csmtest

using namespace csmtest;

// setup brings the machine into a state and act is the step under test. The log is cleared around
// act, so a row lists what act itself logged and nothing from setup or from the frames.
TEST(ComponentStateMachine, SwitchingRules) {
    using Act = std::function<void(StateController&)>;
    struct Row {
        const char* name;
        Act setup;
        Act act;
        const char* log;      // what `act` logged
        const char* current;  // class of the current state after a frame ("" for none)
        int stateComponents;  // StateBase components on the object after that frame
    };
    const Row rows[] = {
        {"switch to the current class: nothing happens",
         [](StateController& c) { c.SwitchState<IdleState>(); },
         [](StateController& c) { c.SwitchState<IdleState>(); }, "", "CsmTest.IdleState", 1},
        {"switch to a base of the current class: already there",
         [](StateController& c) { c.SwitchState<FastChaseState>(); },
         [](StateController& c) { c.SwitchState<ChaseState>(); }, "", "CsmTest.FastChaseState", 1},
        {"switch to another class: exit, then entry of a fresh component",
         [](StateController& c) { c.SwitchState<IdleState>(); },
         [](StateController& c) { c.SwitchState<ChaseState>(); }, "Idle.OnEnd Chase.OnStart",
         "CsmTest.ChaseState", 1},
        {"switch after a forced removal: no exit work",
         [](StateController& c) {
             c.SwitchState<IdleState>();
             // The forced removal runs no OnEnd, and the switch that follows finds no current
             // state to end, so "Chase.OnStart" stands alone.
             c.ForceRemoveCurrentState();
         },
         [](StateController& c) { c.SwitchState<ChaseState>(); }, "Chase.OnStart", "CsmTest.ChaseState", 1},
        {"a forced removal leaves no state", [](StateController& c) { c.SwitchState<IdleState>(); },
         [](StateController& c) { c.ForceRemoveCurrentState(); }, "", "", 0},
        {"a state destroyed by other means counts as none",
         [](StateController& c) {
             c.SwitchState<IdleState>();
             // The component is destroyed without the controller being told. Switching to the same
             // class must then start a new state and not be taken for "already there".
             DestroyImmediate(c.currentState());
         },
         [](StateController& c) { c.SwitchState<IdleState>(); }, "Idle.OnStart", "CsmTest.IdleState", 1},
        {"a sub-state added twice is added once", [](StateController&) {},
         [](StateController& c) {
             // A sub-state is kept apart from the current state: the row expects one state
             // component on the object but no current state.
             c.AddSubState<IdleState>();
             c.AddSubState<IdleState>();
         },
         "Idle.OnStart", "", 1},
        {"deleting a sub-state ends it", [](StateController& c) { c.AddSubState<IdleState>(); },
         [](StateController& c) { c.DeleteSubState<IdleState>(); }, "Idle.OnEnd", "", 0},
        {"deleting a sub-state that is not listed does nothing",
         [](StateController& c) { c.SwitchState<IdleState>(); },
         [](StateController& c) { c.DeleteSubState<ChaseState>(); }, "", "CsmTest.IdleState", 1},
        {"a sub-state destroyed by other means counts as absent",
         [](StateController& c) {
             c.AddSubState<IdleState>();
             // The sub-state goes away behind the controller's back. The delete in act then logs
             // no OnEnd, and the add is not refused as a duplicate.
             for (auto* s : c.GetComponents<IdleState>())
                 DestroyImmediate(s);
         },
         [](StateController& c) {
             c.DeleteSubState<IdleState>();
             c.AddSubState<IdleState>();
         },
         "Idle.OnStart", "", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetEngineForTests();
        GameObject* npc = GameObject::Create("Npc");
        auto* controller = npc->AddComponent<StateController>();
        row.setup(*controller);
        // Gives the state from setup its first frame, so act meets a running state.
        Engine::Step();
        Log().clear();
        row.act(*controller);
        EXPECT_EQ(Joined(), row.log);
        Log().clear();
        // A replaced state's component stays on the object until the end of the frame. Without
        // this step the switching row would count 2 components instead of 1.
        Engine::Step();
        StateBase* current = controller->currentState();
        EXPECT_EQ(current ? current->GetClass().name() : std::string(), row.current);
        // Counts through the base class, so current states, sub-states and leftovers are all
        // included.
        EXPECT_EQ(int(npc->GetComponents<StateBase>().size()), row.stateComponents);
    }
}

TEST(ComponentStateMachine, SwitchFromInsideAStateFinishesItsStepAndEndsItsFrames) {
    GameObject* npc = GameObject::Create("Npc");
    auto* controller = npc->AddComponent<StateController>();
    controller->SwitchState<IdleState>();
    Engine::Step();
    Log().clear();

    // Set after Idle has had its first frame and the log was cleared, so the next step holds
    // exactly one Update that switches.
    IdleState::switchNow = true;
    Engine::Step();
    EXPECT_EQ(Joined(), "Idle.Update Idle.OnEnd Chase.OnStart Idle.afterSwitch")
        << "the new state starts inside the call; the old one's code after the call still runs";
    EXPECT_EQ(npc->GetComponents<StateBase>().size(), 1u) << "the old state is gone by the end of the frame";

    Log().clear();
    // Chase.Start was missing from the previous frame's log although OnStart had run: a state
    // started during a frame waits for the next one.
    Engine::Step();
    EXPECT_EQ(Joined(), "Chase.Start Chase.Update") << "the new state gets its first frame next frame";
}

TEST(ComponentStateMachine, StateEndedByAnotherComponentGetsNoMoreUpdatesThatFrame) {
    GameObject* npc = GameObject::Create("Npc");
    auto* switcher = npc->AddComponent<Switcher>();  // updates before the state added after it
    auto* controller = npc->AddComponent<StateController>();
    controller->SwitchState<IdleState>();
    Engine::Step();
    Log().clear();

    // Switcher updates first and ends Idle while Idle's own Update is still due in the same frame.
    // If ended states were still updated, the log would finish with Idle.Update.
    switcher->fire = true;
    Engine::Step();
    EXPECT_EQ(Joined(), "Idle.OnEnd Chase.OnStart") << "the ended state's Update does not run after its end";
}
