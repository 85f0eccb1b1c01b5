// The plain-object state machine: set-state rules, ticks and the debug messages.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/log/LogCapture.h"
#include "game/core/state/StateMachineContext.h"
#include "tests/support/TestLog.h"

using namespace engine;

namespace psmtest {

using testsupport::Joined;
using testsupport::Log;

// Writes the context's hook calls into the same shared log that Walk uses. One joined string can
// then prove the order across both objects, such as a state's finish coming before the context's
// finished hook.
class TestContext : public StateMachineContext {
    ENGINE_CLASS(TestContext, StateMachineContext)
  protected:
    void DoOnStateChanged(State<>*) override { Log().push_back("ctx.changed"); }
    void DoOnStateFinished(State<>*) override { Log().push_back("ctx.finished"); }
};

// A state whose calls show up in the log under its label. Two objects of this one class, "a" and
// "b", stay distinguishable, which the rows about swapping same-class states depend on.
class Walk : public State<TestContext> {
  public:
    Walk(TestContext* c, std::string label) : State(c), label_(std::move(label)) {}
    void OnStart() override { Log().push_back(label_ + ".start"); }
    void OnFinish() override { Log().push_back(label_ + ".finish"); }
    void OnTick() override {
        Log().push_back(label_ + ".tick");
        // The switch is requested from inside the tick, so this state's OnFinish runs while its
        // OnTick is still on the stack. The tick entry is pushed first, so the log reads "a.tick
        // a.finish".
        if (next) Context->SetState(std::move(next));
    }
    std::string ToString() const override { return "walking " + label_; }
    std::shared_ptr<State<>> next;  // set from the first tick

  private:
    std::string label_;
};

ENGINE_REGISTER(TestContext, "PsmTest.TestContext") {}
// The log is shared between tests and rows, so entries left from an earlier run would otherwise
// show up in the next comparison.
ENGINE_ON_TEST_RESET() {
    Log().clear();
}

// The rig owns both states for a whole row, so the raw pointers gathered in changedEvents still
// point at live objects after the context has dropped a state.
struct Rig {
    TestContext* ctx = nullptr;
    std::shared_ptr<Walk> a;
    std::shared_ptr<Walk> b;
    std::vector<State<>*> changedEvents;
};

}  // namespace psmtest

using namespace psmtest;

TEST(PlainStateMachine, SetStateRules) {
    using Act = std::function<void(Rig&)>;
    struct Row {
        const char* name;
        bool debug;
        // Brings the machine to its starting point. Its log entries, events and messages are left
        // out of the checks, which cover act alone.
        Act setup;
        Act act;
        const char* log;
        int events;        // OnStateChanged raises during act
        int requestLines;  // information lines "State change request" / "NULL STATE"
        bool nullError;    // "Tried Setting State to NULL!" logged
        bool hasState;
    };
    // The last row chains three requests. Asking for a again adds nothing, b adds four entries and
    // one event, and null adds "b.finish ctx.finished" without an event. With debug off the
    // request lines vanish, but the null error is still logged, so that error does not depend on
    // the flag.
    const Row rows[] = {
        {"the current state again: only the request message", true, [](Rig& r) { r.ctx->SetState(r.a); },
         [](Rig& r) { r.ctx->SetState(r.a); }, "", 0, 1, false, true},
        {"a new object of the same class: the old finishes, the new starts", true,
         [](Rig& r) { r.ctx->SetState(r.a); }, [](Rig& r) { r.ctx->SetState(r.b); },
         "a.finish ctx.finished b.start ctx.changed", 1, 1, false, true},
        {"none while a state is current: finish, hook, error, no event", true,
         [](Rig& r) { r.ctx->SetState(r.a); }, [](Rig& r) { r.ctx->SetState(nullptr); },
         "a.finish ctx.finished", 0, 1, true, false},
        {"none while none is current: the message only", true, [](Rig&) {},
         [](Rig& r) { r.ctx->SetState(nullptr); }, "", 0, 1, false, false},
        {"the first state starts", false, [](Rig&) {}, [](Rig& r) { r.ctx->SetState(r.a); },
         "a.start ctx.changed", 1, 0, false, true},
        {"debug off: no request lines", false, [](Rig& r) { r.ctx->SetState(r.a); },
         [](Rig& r) {
             r.ctx->SetState(r.a);
             r.ctx->SetState(r.b);
             r.ctx->SetState(nullptr);
         },
         "a.finish ctx.finished b.start ctx.changed b.finish ctx.finished", 1, 0, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetEngineForTests();
        Rig rig;
        rig.ctx = GameObject::Create("Shooter")->AddComponent<TestContext>();
        rig.ctx->debugStateChanges = row.debug;
        rig.a = std::make_shared<Walk>(rig.ctx, "a");
        rig.b = std::make_shared<Walk>(rig.ctx, "b");
        rig.ctx->OnStateChanged.Subscribe(
            [&rig](const std::shared_ptr<State<>>& s) { rig.changedEvents.push_back(s.get()); });
        row.setup(rig);
        // With a as the starting state, setup has already logged "a.start ctx.changed" and raised
        // one event. Both records are emptied so that the expected values describe act only.
        Log().clear();
        rig.changedEvents.clear();
        // Created after setup on purpose: with debug on, setup's own SetState also writes a
        // request line, which would make the count 2 instead of 1.
        LogCapture logs;
        row.act(rig);
        EXPECT_EQ(Joined(), row.log);
        EXPECT_EQ(int(rig.changedEvents.size()), row.events);
        // A request is reported in one of two wordings, so the counts are added and a row needs
        // just one number for both.
        EXPECT_EQ(
            logs.Count(LogLevel::Info, "State change request") + logs.Count(LogLevel::Info, "NULL STATE"),
            row.requestLines);
        EXPECT_EQ(logs.Has(LogLevel::Error, "Tried Setting State to NULL!"), row.nullError);
        EXPECT_EQ(rig.ctx->currentState() != nullptr, row.hasState);
    }
}

// The message joins the namespace-qualified class name and the state's ToString text with " | ",
// so both parts are checked in one search.
TEST(PlainStateMachine, RequestMessageNamesClassAndTextForm) {
    auto* ctx = GameObject::Create("Shooter")->AddComponent<TestContext>();
    ctx->debugStateChanges = true;
    LogCapture logs;
    ctx->SetState(std::make_shared<Walk>(ctx, "a"));
    EXPECT_TRUE(logs.Has(LogLevel::Info, "State change request: psmtest::Walk | walking a"))
        << logs.lines()[0].text;
}

TEST(PlainStateMachine, TicksOncePerFrameAndASwitchInsideATickWaitsAFrame) {
    auto* ctx = GameObject::Create("Shooter")->AddComponent<TestContext>();
    auto a = std::make_shared<Walk>(ctx, "a");
    auto b = std::make_shared<Walk>(ctx, "b");
    ctx->SetState(a);
    Engine::Step();  // the context's first frame: Start, then its first Update
    Log().clear();
    Engine::Step();
    EXPECT_EQ(Joined(), "a.tick");

    a->next = b;
    a.reset();  // the context holds the only reference while a ticks and replaces itself
    Log().clear();
    Engine::Step();
    // b becomes current in this frame but has no "b.tick" entry. Its first tick comes with the
    // next Step.
    EXPECT_EQ(Joined(), "a.tick a.finish ctx.finished b.start ctx.changed");
    ASSERT_NE(ctx->previousState(), nullptr) << "the context keeps the state it left";
    // ToString reads the label stored in the state, so this also shows that the object outlived
    // its own replacement although the test gave up its reference.
    EXPECT_EQ(ctx->previousState()->ToString(), "walking a");
    Log().clear();
    Engine::Step();
    EXPECT_EQ(Joined(), "b.tick");

    // Leaving b logs its finish entries at once. They are cleared before stepping, so the empty
    // result speaks for the two idle frames only.
    ctx->SetState(nullptr);
    Log().clear();
    Engine::Steps(2);
    EXPECT_EQ(Joined(), "") << "an idle machine does not tick";
}
