/*
 * Turns each event into one JSON line and appends it to a file opened on first need, by an event
 * or by the dependency check. A failed open or write counts the event as dropped and closes the
 * file, so the next event tries to open it again.
 */
#include "engine/sdk/analytics/JsonLinesAnalytics.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/io/IoSystem.h"
#include "engine/io/JsonWriter.h"
#include "engine/io/MainThreadQueue.h"
#include "engine/log/Debug.h"

namespace engine::sdk {
namespace {

std::string UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    // strftime has no field for milliseconds, so they are taken apart here and padded to three
    // digits: 7 ms past the second ends in ".007Z".
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
    return fmt::format("{}.{:03}Z", text, ms);
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path dataFolder, bool collectionEnabled)
    : folder_(std::move(dataFolder)), path_(folder_ / kFileName), collection_(collectionEnabled) {
    EnsureIoSystem();
}

JsonLinesAnalytics::~JsonLinesAnalytics() = default;

bool JsonLinesAnalytics::EnsureOpen(std::string& error) {
    if (file_) return true;
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, the open below fails and
    // reports the reason.
    std::filesystem::create_directories(folder_, ec);
    // Append mode keeps the events of earlier runs.
    file_.reset(std::fopen(path_.c_str(), "ab"));
    if (!file_) {
        error = fmt::format("cannot open {} for appending ({})", path_.string(), std::strerror(errno));
        return false;
    }
    return true;
}

void JsonLinesAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParam> params) {
    if (!collection_) {
        ++dropped_;
        return;
    }
    if (name.empty()) {
        Debug::LogError("Analytics: an event without a name is dropped");
        return;
    }
    JsonWriter w;
    w.BeginObject().Member("time", UtcNow()).Member("event", name).Key("params").BeginArray();
    for (const AnalyticsParam& p : params) {
        w.BeginObject().Member("name", p.name).Member("type", p.typeName()).Key("value");
        if (const auto* s = std::get_if<std::string>(&p.value))
            w.String(*s);
        else if (const auto* i = std::get_if<int64_t>(&p.value))
            w.Int(*i);
        else
            w.Double(std::get<double>(p.value));
        w.EndObject();
    }
    w.EndArray().EndObject();
    std::string error;
    bool ok = EnsureOpen(error);
    if (ok) {
        const std::string& line = w.str();
        // The steps stop at the first failure. The flush belongs to the test because buffered
        // bytes may fail to reach the file only at that point.
        ok = std::fwrite(line.data(), 1, line.size(), file_.get()) == line.size() &&
             std::fputc('\n', file_.get()) != EOF && std::fflush(file_.get()) == 0;
        if (!ok) error = fmt::format("cannot write {} ({})", path_.string(), std::strerror(errno));
    }
    if (!ok) {
        ++dropped_;
        // Only the first loss is logged, so a full disk does not flood the log; later ones show in
        // droppedCount alone.
        if (!reportedWriteError_) Debug::LogError("Analytics: event '{}' is lost: {}", name, error);
        reportedWriteError_ = true;
        file_.reset();
    }
}

void JsonLinesAnalytics::SetCollectionEnabled(bool enabled) {
    if (enabled != collection_) Debug::Log("Analytics: data collection {}", enabled ? "on" : "off");
    collection_ = enabled;
}

std::shared_ptr<AnalyticsDependencyCheck> JsonLinesAnalytics::CheckAndFixDependencies() {
    auto check = std::make_shared<AnalyticsDependencyCheck>();
    std::string error;
    const bool ok = EnsureOpen(error);
    // The lambda shares ownership of the check, so it survives until it is finished even if the
    // caller lets go of it. Posting instead of finishing here gives the caller time to start
    // waiting on it.
    MainThreadQueue::Post([check, ok, error] {
        check->Finish(ok ? AnalyticsDependencyStatus::Available : AnalyticsDependencyStatus::Unavailable,
                      error);
    });
    return check;
}

}  // namespace engine::sdk
