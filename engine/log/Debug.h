#pragma once
// The engine's log: three levels, written through spdlog to the console and the log file.
// Game and engine code log through these functions only.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace Debug {

void Write(LogLevel level, std::string_view message);

inline void Log(std::string_view message) { Write(LogLevel::Info, message); }
inline void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
inline void LogError(std::string_view message) { Write(LogLevel::Error, message); }

template <class... A>
void Log(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void LogWarning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void LogError(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

// Sends the log to a file as well as the console (the app calls this once it knows the data folder).
void OpenLogFile(const std::string& path);

// Extra receivers of every line, used by tests and the developer overlay. Returns an id for RemoveListener.
using LogListener = std::function<void(LogLevel, std::string_view)>;
int AddListener(LogListener listener);
void RemoveListener(int id);

// Silences the console (tests that provoke errors on purpose keep their output readable).
void SetConsoleEnabled(bool enabled);

}  // namespace Debug
}  // namespace engine
