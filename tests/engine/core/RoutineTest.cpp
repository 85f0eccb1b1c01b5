// Routines: every wait of the contract, time scale 0, stopping.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;
using namespace enginetest;

namespace {

// Its routines each wait first and leave a mark afterwards, so a mark shows the frame in which the
// wait ended.
class Runner : public Behaviour {
    ENGINE_CLASS(Runner, Behaviour)
public:
    std::vector<int64_t> marks;  // frame numbers at which the routine passed each step

    Routine Seconds(float s) {
        co_await WaitForSeconds{s};
        marks.push_back(Time::frameCount());
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime{s};
        marks.push_back(Time::frameCount());
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame;
            marks.push_back(Time::frameCount());
        }
    }
    // 100 and 200 are plain markers, not frame numbers. They record that the parent resumes after
    // its child has finished.
    Routine Child() {
        co_await NextFrame;
        marks.push_back(100);
    }
    Routine Parent() {
        co_await Child();
        marks.push_back(200);
    }
    // The lambda holds the pointer, not the value, so changes by the caller are seen. The bool
    // must outlive the routine.
    Routine Until(bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        marks.push_back(Time::frameCount());
    }
    Routine EndOfFrameMark(std::vector<std::string>* order) {
        co_await WaitForEndOfFrame{};
        order->push_back("end of frame");
    }
    // Waits first, so the exception is thrown when a later frame resumes the routine and not
    // inside StartRoutine.
    Routine Throws() {
        co_await NextFrame;
        throw std::runtime_error("routine broke");
    }
    // Taken by value, so the routine shares ownership of the operation while it is suspended.
    Routine Async(std::shared_ptr<AsyncOperation> op) {
        co_await op;
        marks.push_back(Time::frameCount());
    }
};

ENGINE_REGISTER(Runner, "Test.Runner") {}

// Lets a test decide when the operation completes, with no real work behind it.
struct ManualOp : AsyncOperation {
    void Finish() { Complete(); }
};

Runner* MakeRunner() { return GameObject::Create("runner")->AddComponent<Runner>(); }

}  // namespace

TEST(Routines, WaitsUnderTimeScale) {
    struct Row {
        const char* name;
        float timeScale;
        std::function<Routine(Runner*)> start;
        std::vector<int64_t> expectedMarks;  // after 10 frames of 1/60 s, starting at frame 0
    };
    // Two frames give 0.033 s and three give 0.05 s, so a wait of 0.04 s ends in frame 3. Scale 0
    // stops game time but neither real time nor the frame count, hence the empty list for game
    // seconds and {3} for real seconds.
    const Row rows[] = {
        {"game seconds at scale 1", 1, [](Runner* r) { return r->Seconds(0.04f); }, {3}},
        {"game seconds at scale 0 never resume", 0, [](Runner* r) { return r->Seconds(0.04f); }, {}},
        {"real seconds at scale 0", 0, [](Runner* r) { return r->Realtime(0.04f); }, {3}},
        {"a 0 s wait still yields one frame", 1, [](Runner* r) { return r->Seconds(0); }, {1}},
        {"next frame, three times", 0, [](Runner* r) { return r->Frames(3); }, {1, 2, 3}},
        {"a child routine runs first", 1, [](Runner* r) { return r->Parent(); }, {100, 200}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Earlier rows would otherwise leave their frame count and runner behind, and the expected
        // marks count from frame 0. The scale is set after the reset so that it applies to this
        // row.
        ResetEngineForTests();
        Time::SetTimeScale(row.timeScale);
        Runner* r = MakeRunner();
        r->StartRoutine(row.start(r));
        Engine::Steps(10);
        EXPECT_EQ(r->marks, row.expectedMarks);
    }
}

TEST(Routines, StartRunsSynchronouslyToTheFirstWait) {
    Runner* r = MakeRunner();
    bool flag = false;
    r->StartRoutine(r->Until(&flag));
    // The flag is false through frames 1 and 2, so no mark may appear.
    Engine::Steps(2);
    EXPECT_TRUE(r->marks.empty());
    flag = true;
    Engine::Step();
    // The condition is checked again in frame 3 and lets the routine pass in that same frame.
    EXPECT_EQ(r->marks, (std::vector<int64_t>{3}));
}

TEST(Routines, StopByDeactivationHandleOrDestroy) {
    Runner* r = MakeRunner();
    r->StartRoutine(r->Frames(5));
    Engine::Step();
    r->gameObject()->SetActive(false);
    // Turning the object back on must not revive the routine: the mark from frame 1 stays the last
    // one, though four more were due.
    r->gameObject()->SetActive(true);
    Engine::Steps(3);
    EXPECT_EQ(r->marks, (std::vector<int64_t>{1})) << "deactivation stops it for good";

    r->marks.clear();
    RoutineHandle h = r->StartRoutine(r->Frames(5));
    Engine::Step();
    // The handle stops just this routine while the runner stays active, leaving the one mark made
    // before the stop.
    r->StopRoutine(h);
    Engine::Steps(3);
    EXPECT_EQ(r->marks.size(), 1u);

    r->StartRoutine(r->Frames(5));
    // The routine is suspended with its this pointer in the coroutine frame. Resuming it after
    // this call would write to a marks vector that no longer exists.
    DestroyImmediate(r->gameObject());
    Engine::Steps(3);  // nothing may touch the destroyed runner
}

TEST(Routines, EndOfFrameAsyncAndFailures) {
    Runner* r = MakeRunner();
    std::vector<std::string> order;
    r->StartRoutine(r->EndOfFrameMark(&order));
    // StartRoutine has already run the routine up to its wait, and the end of frame hasn't come
    // yet.
    EXPECT_TRUE(order.empty());
    Engine::Step();
    EXPECT_EQ(order, (std::vector<std::string>{"end of frame"}));

    auto op = std::make_shared<ManualOp>();
    r->StartRoutine(r->Async(op));
    // The operation is still pending, so stepping frames alone doesn't resume the routine.
    Engine::Steps(2);
    EXPECT_TRUE(r->marks.empty());
    op->Finish();
    // Finishing the operation and one more frame are enough for the routine to go on.
    Engine::Step();
    EXPECT_EQ(r->marks.size(), 1u);

    LogCapture logs;
    Debug::SetConsoleEnabled(false);
    r->StartRoutine(r->Throws());
    Engine::Steps(3);
    Debug::SetConsoleEnabled(true);
    // One error over three frames: a routine that throws is ended, not resumed again.
    EXPECT_EQ(logs.Count(LogLevel::Error, "routine broke"), 1);
}
