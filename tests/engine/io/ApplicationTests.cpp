/*
 * Checks which addresses may be opened and how one reaches the opener program, how the network
 * probe answers, and where the data folder lies. The opener tests put a shell script in place of
 * the real opener and read back the file it writes. The reachability tests aim the probe at a
 * local port and pump frames until the answer arrives. Opener and probe state outlive a single
 * test, so the fixtures reset them in TearDown.
 */
#include "engine/io/Application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>

#include "engine/io/DataFolder.h"
#include "engine/io/InternetReachability.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/io/support/LocalHttpServer.h"
#include "tests/engine/io/support/TestSupport.h"

namespace engine {
namespace {

using test::TempFolder;

TEST(Application, VersionIsTheBuildVersion) {
    EXPECT_EQ(Application::version(), GAME_VERSION);
}

TEST(Application, OnlyWebAndStoreAddressesAreOpenable) {
    for (const char* ok : {"http://example.org", "HTTPS://example.org/a?b=c", "market://details?id=game",
                           "itms-apps://itunes.example/app/id1"})
        EXPECT_TRUE(Application::IsOpenableUrl(ok)) << ok;
    // Near misses count as much as foreign schemes: a scheme with no host, a space or line break
    // inside the address, and a leading dash that a command-line program could read as an option.
    for (const char* bad :
         {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://host/x", "https://", "http", "https://a b",
          "https://a\nb", "-https://x", "xdg-open", "mailto:someone@example.org"})
        EXPECT_FALSE(Application::IsOpenableUrl(bad)) << bad;
}

class OpenUrlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        // Stands in for xdg-open: records its arguments, one per line.
        script = folder / "opener.sh";
        // The script writes to a temporary name and renames it at the end, so WaitForOutput never
        // finds a half-written file. An address split into several arguments would show up as
        // extra lines.
        test::WriteText(script,
                        "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.out.tmp\"\nmv "
                        "\"$0.out.tmp\" \"$0.out\"\n");
        chmod(script.c_str(), 0755);
        Application::SetUrlOpener(script.string());
    }
    void TearDown() override {
        Application::SetUrlOpener("xdg-open");
        Debug::SetConsoleEnabled(true);
    }
    // The opener runs as its own process, so its output is polled for: 5000 tries of 2 ms, about
    // 10 seconds at least before giving up.
    std::string WaitForOutput() {
        const auto out = std::filesystem::path(script.string() + ".out");
        for (int i = 0; i < 5000 && !std::filesystem::exists(out); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return test::ReadText(out);
    }

    TempFolder folder;
    std::filesystem::path script;
};

TEST_F(OpenUrlTest, HandsTheAddressToTheOpenerAsOneArgument) {
    // Every special character here means something to a shell. If one parsed the address, the
    // output would differ from it or the touch command would leave its file in the working folder.
    const std::string url = "https://example.org/a?x=1&y=$(touch${IFS}pwned);z`id`'q'";
    EXPECT_TRUE(Application::OpenURL(url));
    EXPECT_EQ(WaitForOutput(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(OpenUrlTest, RefusesOtherSchemesWithAnErrorAndStartsNothing) {
    LogCapture log;
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "refused"));
    // There is no event to wait for when nothing should happen, so a wrongly started script gets
    // 100 ms to show itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(script.string() + ".out"));
}

class ReachabilityTest : public ::testing::Test {
  protected:
    void TearDown() override { InternetReachability::Reset(); }
};

TEST_F(ReachabilityTest, AnswersFromAProbeInALaterFrameAndCachesIt) {
    test::LocalHttpServer server;
    InternetReachability::SetProbeAddress("127.0.0.1", server.port());
    EXPECT_EQ(InternetReachability::Current(), Reachability::Unknown);
    auto a = InternetReachability::Check();
    auto b = InternetReachability::Check();  // joins the running probe
    EXPECT_FALSE(a->isDone());
    ASSERT_TRUE(test::PumpUntil([&] { return a->isDone() && b->isDone(); }));
    EXPECT_TRUE(a->reachable());
    EXPECT_TRUE(b->reachable());
    EXPECT_EQ(InternetReachability::Current(), Reachability::Reachable);
    auto cached = InternetReachability::Check();
    // A cached answer keeps the rule of a fresh one: the check is not done inside the call, only
    // after frames have run.
    EXPECT_FALSE(cached->isDone());
    test::PumpFrames(2);
    EXPECT_TRUE(cached->isDone());
}

TEST_F(ReachabilityTest, AClosedPortIsUnreachable) {
    InternetReachability::SetProbeAddress("127.0.0.1", test::UnusedLocalPort());
    auto c = InternetReachability::Check();
    ASSERT_TRUE(test::PumpUntil([&] { return c->isDone(); }));
    EXPECT_FALSE(c->reachable());
    EXPECT_EQ(InternetReachability::Current(), Reachability::Unreachable);
}

TEST(DataFolder, FollowsXdgDataHomeThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied because a later setenv may invalidate the pointer from getenv; after that oldXdg only
    // tells whether the variable was set.
    const std::string saved = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(DefaultDataFolder("game"), std::filesystem::path("/tmp/xdg/game"));
    // The XDG rules accept absolute paths only, so a relative value falls back to .local/share
    // under HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(DefaultDataFolder("game"), std::filesystem::path(std::getenv("HOME")) / ".local/share/game");
    if (oldXdg)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace engine
