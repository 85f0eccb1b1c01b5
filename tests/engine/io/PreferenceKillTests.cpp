// A writer child is killed (SIGKILL) in the middle of a stream of writes, many times over; every write
// it reported as finished must be on disk and the database must open cleanly every time.
//
// The child is this test binary started again with GAME_TEST_PREF_WRITER set: the check below runs
// before main(), writes until killed, and never reaches the tests. Starting a fresh process (instead of
// a bare fork) keeps the child clear of locks held by other threads of the test process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/io/PreferenceStore.h"
#include "engine/log/Debug.h"
#include "tests/engine/io/support/TestSupport.h"

extern char** environ;

namespace engine {
namespace {

constexpr const char* kWriterVar = "GAME_TEST_PREF_WRITER";  // "<folder>|<first index>|<fd>"

int Value(int i) {
    return i * 7 + 1;
}

[[noreturn]] void RunWriter(const char* settings) {
    const std::string s(settings);
    const size_t a = s.find('|'), b = s.find('|', a + 1);
    const std::string folder = s.substr(0, a);
    int i = std::atoi(s.substr(a + 1, b - a - 1).c_str());
    const int fd = std::atoi(s.substr(b + 1).c_str());
    Debug::SetConsoleEnabled(false);
    PreferenceStore store;
    if (!store.Open(folder)) _exit(2);
    for (int n = 0; n < 1000000; ++n, ++i) {
        store.SetInt("k" + std::to_string(i), Value(i));
        store.SetString("last", std::to_string(i));
        if (write(fd, &i, sizeof i) != sizeof i) _exit(3);
    }
    _exit(0);
}

[[maybe_unused]] const bool kIsWriter = [] {
    if (const char* settings = std::getenv(kWriterVar)) RunWriter(settings);
    return false;
}();

TEST(PreferenceStoreKill, EveryReportedWriteSurvivesSigkill) {
    test::TempFolder folder;
    std::mt19937 rng(12345);
    int next = 0;  // first index of the next round
    int lastReported = -1;
    std::vector<int> finished;  // every index the writer reported
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);  // clears close-on-exec on fd 3
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            env.emplace_back(*e);
        env.push_back(std::string(kWriterVar) + "=" + folder.path().string() + "|" + std::to_string(next) +
                      "|3");
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        char self[] = "/proc/self/exe";
        char* argv[] = {self, nullptr};
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);

        // Let it finish a random number of writes, then kill it while it is writing the next one.
        const int wanted = std::uniform_int_distribution<int>(1, 40)(rng);
        int reported = 0, value = 0;
        while (reported < wanted && read(fds[0], &value, sizeof value) == sizeof value) {
            finished.push_back(value);
            lastReported = value;
            ++reported;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Reports already in the pipe are finished writes too.
        while (read(fds[0], &value, sizeof value) == sizeof value) {
            finished.push_back(value);
            lastReported = value;
        }
        close(fds[0]);
        ASSERT_EQ(reported, wanted) << "the writer stopped early in round " << round;
        ASSERT_TRUE(WIFSIGNALED(status));

        PreferenceStore store;
        ASSERT_TRUE(store.Open(folder.path())) << "round " << round;
        for (int i : finished)
            ASSERT_EQ(store.GetInt("k" + std::to_string(i), -1), Value(i))
                << "write " << i << ", round " << round;
        EXPECT_GE(std::atoi(store.GetString("last", "-1").c_str()), lastReported);
        store.Close();
        next = lastReported + 1000;  // fresh keys, so a lost write cannot hide behind a later one
    }
    EXPECT_GE(finished.size(), size_t(kRounds));
}

}  // namespace
}  // namespace engine
