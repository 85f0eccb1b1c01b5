/*
 * Holds the plain values behind Time. There is one shared instance, reached through TimeStateRef,
 * and assigning a fresh TimeState to it restores the defaults, as the test reset does.
 */
#pragma once
// Internal: the clock state the frame loop advances.

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine::detail {

struct TimeState {
    float delta = 0;
    float unscaledDelta = 0;
    float fixedDelta = 0.02f;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    double fixedAccumulator = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    bool inFixedStep = false;
    std::optional<double> fixedRealDelta;
    std::optional<std::chrono::steady_clock::time_point> lastFrame;
};

TimeState& TimeStateRef();

}  // namespace engine::detail
