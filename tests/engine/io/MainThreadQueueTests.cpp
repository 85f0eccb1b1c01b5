/*
 * Checks when posted callbacks run: Flush stands for the end of a frame, skips what was posted
 * since the previous Flush and returns how many callbacks it ran. The queue is shared by the
 * process, so each test flushes until its own callbacks have run.
 */
#include "engine/io/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"

namespace engine {
namespace {

TEST(MainThreadQueue, RunsCallbacksInOrderAtTheEndOfTheNextFrame) {
    std::vector<std::string> ran;
    MainThreadQueue::Post([&] { ran.push_back("a"); });
    MainThreadQueue::Post([&] { ran.push_back("b"); });
    EXPECT_EQ(MainThreadQueue::Flush(), 0);  // end of the frame that posted them
    EXPECT_TRUE(ran.empty());
    MainThreadQueue::Post([&] { ran.push_back("c"); });
    EXPECT_EQ(MainThreadQueue::Flush(), 2);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(MainThreadQueue::Flush(), 1);
    EXPECT_EQ(ran.back(), "c");
}

TEST(MainThreadQueue, ACallbackPostedWhileFlushingWaitsForALaterFrame) {
    int inner = 0;
    // The first Flush skips the outer callback, the second runs it and so posts the inner one, and
    // the third runs that.
    MainThreadQueue::Post([&] { MainThreadQueue::Post([&] { ++inner; }); });
    MainThreadQueue::Flush();
    MainThreadQueue::Flush();
    EXPECT_EQ(inner, 0);
    MainThreadQueue::Flush();
    EXPECT_EQ(inner, 1);
}

TEST(MainThreadQueue, AThrowingCallbackIsLoggedAndTheRestStillRun) {
    Debug::SetConsoleEnabled(false);
    LogCapture log;
    bool after = false;
    MainThreadQueue::Post([] { throw std::runtime_error("boom"); });
    MainThreadQueue::Post([&] { after = true; });
    // Two calls are needed: the first only lets the posting frame end.
    MainThreadQueue::Flush();
    MainThreadQueue::Flush();
    Debug::SetConsoleEnabled(true);
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.Has(LogLevel::Error, "boom"));
}

}  // namespace
}  // namespace engine
