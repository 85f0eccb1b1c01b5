/*
 * Sends each log line to one spdlog logger and then to the registered listeners. All state sits in
 * a single LogState created on first use: Write reads it, OpenLogFile adds a sink, and
 * SetConsoleEnabled changes only the console sink. LogCapture, also defined here, is a listener
 * that stores lines for as long as it exists.
 */
#include "engine/log/Debug.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>

#include "engine/log/LogCapture.h"

namespace engine::Debug {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::sink> console;
    std::map<int, LogListener> listeners;
    int nextId = 1;
    bool consoleEnabled = true;

    LogState() {
        console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        logger = std::make_shared<spdlog::logger>("game", console);
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        logger->set_level(spdlog::level::info);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::err;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // Passed as an argument, not as the format, so braces in a message print as they are.
    s.logger->log(ToSpd(level), "{}", message);
    // A listener may remove itself; iterate over a copy of the ids.
    if (!s.listeners.empty()) {
        // The copy holds the functions too, so a listener that removes itself is not destroyed
        // while running. One removed by an earlier listener still gets this line.
        auto copy = s.listeners;
        for (auto& [id, fn] : copy) fn(level, message);
    }
}

void OpenLogFile(const std::string& path) {
    LogState& s = State();
    try {
        // The true truncates an existing file, so old lines are lost on opening.
        auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
        s.logger->sinks().push_back(file);
    } catch (const spdlog::spdlog_ex& e) {
        Write(LogLevel::Warning, fmt::format("Could not open the log file {}: {}", path, e.what()));
    }
}

int AddListener(LogListener listener) {
    LogState& s = State();
    int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void RemoveListener(int id) { State().listeners.erase(id); }

void SetConsoleEnabled(bool enabled) {
    LogState& s = State();
    s.consoleEnabled = enabled;
    // The level is set on this sink alone; the log file and listeners still receive every line.
    s.console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

}  // namespace engine::Debug

namespace engine {

LogCapture::LogCapture() {
    // The listener holds this, so the object must stay in place until the destructor unregisters
    // it.
    id_ = Debug::AddListener([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Debug::RemoveListener(id_); }

int LogCapture::Count(LogLevel level, std::string_view needle) const {
    int n = 0;
    // Counts lines, not matches: a needle found twice in one line adds 1.
    for (const Line& l : lines_)
        if (l.level == level && (needle.empty() || l.text.find(needle) != std::string::npos)) ++n;
    return n;
}

}  // namespace engine
