#include "game/core/StaticFunctions.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {
// At least two digits, the sign in front: -5 gives "-05".
std::string TwoDigits(int64_t v) {
    return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v);
}
}  // namespace

std::string StaticFunctions::SecondsToMinutesSecondsTimerView(int seconds) {
    // 64-bit so that the smallest int does not overflow when negated.
    int64_t s = seconds;
    return TwoDigits(s / 60) + ":" + TwoDigits(s % 60);
}

std::string StaticFunctions::SecondsToMinutesSecondsTimerView(float seconds) {
    if (std::isnan(seconds)) return SecondsToMinutesSecondsTimerView(0);
    constexpr float kMax = float(std::numeric_limits<int>::max());
    constexpr float kMin = float(std::numeric_limits<int>::min());
    if (seconds >= kMax) return SecondsToMinutesSecondsTimerView(std::numeric_limits<int>::max());
    if (seconds <= kMin) return SecondsToMinutesSecondsTimerView(std::numeric_limits<int>::min());
    return SecondsToMinutesSecondsTimerView(int(std::trunc(seconds)));
}
