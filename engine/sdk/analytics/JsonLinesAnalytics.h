#pragma once
// The local analytics sink: every event becomes one JSON line in a file of the data folder,
//   {"time":"2024-05-01T10:00:00.123Z","event":"PlayGameMode",
//    "params":[{"name":"GameMode","type":"text","value":"TOILETS"},{"name":"Scene","type":"text",...}]}
// Each line is flushed as written, so a crash loses nothing already sent.

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/sdk/analytics/Analytics.h"

namespace engine::sdk {

class JsonLinesAnalytics : public Analytics {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit JsonLinesAnalytics(std::filesystem::path dataFolder, bool collectionEnabled = true);
    ~JsonLinesAnalytics() override;

    void LogEvent(std::string_view name, std::span<const AnalyticsParam> params = {}) override;
    void SetCollectionEnabled(bool enabled) override;
    bool isCollectionEnabled() const override { return collection_; }
    // Available when the events file can be opened for appending.
    std::shared_ptr<AnalyticsDependencyCheck> CheckAndFixDependencies() override;

    const std::filesystem::path& filePath() const { return path_; }
    int droppedCount() const { return dropped_; }

  private:
    bool EnsureOpen(std::string& error);

    std::filesystem::path folder_;
    std::filesystem::path path_;
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileCloser> file_;
    bool collection_;
    bool reportedWriteError_ = false;
    int dropped_ = 0;
};

}  // namespace engine::sdk
