// Event<Args...>: snapshot raises, re-entrancy, identity removal, destroyed subscribers.
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Instantiate.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;
using namespace enginetest;

namespace {
struct Listener {
    std::vector<int> got;
    void On(int v) { got.push_back(v); }
};
}  // namespace

TEST(Events, RaiseWalksTheListAsItStoodWhenTheRaiseBegan) {
    Event<int> e;
    std::vector<std::string> calls;
    // Declared before the first lambda, which captures it by reference, and filled in by the later
    // Subscribe. It has its value by the time Invoke runs.
    SubscriptionId second;
    e.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        e.Unsubscribe(second);                                          // still called this time
        e.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });  // not this time
        // The guard on 1 ends the recursion: the nested raise passes 2 and doesn't raise again.
        if (v == 1) e.Invoke(2);                                        // re-entrant raise
    });
    second = e.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    e.Invoke(1);
    // The outer raise holds first and second. The nested raise starts after second was removed and
    // late added, so it gives "first 2", "late 2". The outer one then resumes its own snapshot
    // with "second 1". The late handler added during the nested raise isn't called.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "late 2", "second 1"}));
}

TEST(Events, MemberSubscriptionsCompareLikeDelegatesAndDuplicatesCount) {
    Event<int> e;
    Listener a, b;
    // A subscription is identified by the object and method pair, so a and b stay distinct though
    // they share a method.
    e.Add(&a, &Listener::On);
    e.Add(&a, &Listener::On);
    e.Add(&b, &Listener::On);
    e.Remove(&a, &Listener::On);  // one of the two
    e.Invoke(7);
    EXPECT_EQ(a.got, (std::vector<int>{7}));
    EXPECT_EQ(b.got, (std::vector<int>{7}));
    e.Remove(&b, &Listener::On);
    e.Remove(&b, &Listener::On);  // removing what is not there is harmless
    e.Invoke(8);
    EXPECT_EQ(b.got, (std::vector<int>{7}));
}

TEST(Events, ASubscriptionForADestroyedComponentIsDropped) {
    Event<> e;
    Rec* rec = GameObject::Create("r")->AddComponent<Rec>();
    int calls = 0;
    // Passing rec ties the subscription to that component's lifetime.
    e.Subscribe(rec, [&] { ++calls; });
    e.Invoke();
    DestroyImmediate(rec->gameObject());
    e.Invoke();
    EXPECT_EQ(calls, 1);
    // The dead subscription is removed from the list, not just skipped.
    EXPECT_EQ(e.subscriberCount(), 0u);
}

TEST(Events, AThrowingHandlerIsLoggedAndTheRestStillRun) {
    Event<> e;
    int after = 0;
    e.Subscribe([] { throw std::runtime_error("handler broke"); });
    e.Subscribe([&] { ++after; });
    LogCapture logs;
    Debug::SetConsoleEnabled(false);
    // The exception must not escape from Invoke, or the test would end here before the console is
    // restored.
    e.Invoke();
    Debug::SetConsoleEnabled(true);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "handler broke"));
}
