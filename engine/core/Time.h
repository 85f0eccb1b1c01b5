#pragma once
// Game time and real time. Game delta = real delta × time scale; physics steps in fixed 0.02 s of game
// time. Headless runs and tests advance real time by a fixed amount per frame, so they are deterministic.

#include <cstdint>
#include <optional>

namespace engine {

class Time {
public:
    // Game seconds since the previous frame (the fixed step inside FixedUpdate).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float fixedUnscaledDeltaTime();
    // Game seconds since start; frozen while the time scale is 0.
    static double time();
    static double unscaledTime();
    static double fixedTime();
    static double realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    static bool inFixedTimeStep();

    // A fixed real delta per frame (headless runs, tests); nullopt uses the wall clock.
    static void SetFixedRealDelta(std::optional<double> seconds);
    static std::optional<double> fixedRealDelta();
};

}  // namespace engine
