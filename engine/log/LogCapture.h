#pragma once
// Records every log line while it lives; tests use it to see what a step reported.

#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {

class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    // Number of lines at `level` whose text contains `needle` (empty needle: all lines at that level).
    int Count(LogLevel level, std::string_view needle = {}) const;
    bool Has(LogLevel level, std::string_view needle) const { return Count(level, needle) > 0; }
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    int id_;
};

}  // namespace engine
