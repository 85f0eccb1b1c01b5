#pragma once
// Helpers shared by the io and sdk tests: a temporary folder, and frame pumping for work that finishes
// on other threads.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace engine::test {

// A fresh, empty folder under the system's temp folder, removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Flushes the main-thread queue (one "frame" per flush) until `done` holds; false if it still does not
// after `limit` of wall time (a generous safety net, not a measurement).
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(15));

// Runs `frames` flushes of the main-thread queue.
void PumpFrames(int frames);

std::string ReadText(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, const std::string& text);

}  // namespace engine::test
