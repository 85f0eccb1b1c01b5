/*
 * Provides throwaway folders, whole-file reads and writes, and loops that flush MainThreadQueue on
 * the calling thread, so that work queued there by other threads gets to run during a test.
 */
#include "tests/engine/io/support/TestSupport.h"

#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "engine/io/MainThreadQueue.h"

namespace engine::test {

TempFolder::TempFolder() {
    std::random_device rd;
    // The process id and a random number keep the folders of parallel test runs apart.
    path_ = std::filesystem::temp_directory_path() /
            ("game-test-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload does not throw; an exception leaving a destructor would end the
    // process.
    std::filesystem::remove_all(path_, ec);
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // `done` is tested before the clock, so a condition that already holds succeeds even with a
    // zero limit.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        MainThreadQueue::Flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void PumpFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        MainThreadQueue::Flush();
}

// A missing file reads as an empty string.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace engine::test
