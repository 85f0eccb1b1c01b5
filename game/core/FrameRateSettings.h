#pragma once
// The frame pacing the game asks for: a vertical-sync count and a target frame rate. Behaviours set them;
// the windowed game loop (app/main.cpp) applies vertical sync and, when it is off, sleeps to reach the
// target.

class FrameRateSettings {
  public:
    FrameRateSettings() = delete;

    // Frames between buffer swaps: 0 off, 1 every refresh.
    static int vSyncCount();
    static void SetVSyncCount(int count);
    // Frames per second to aim for; -1 (or 0 and less) runs as fast as vertical sync allows.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static constexpr int kDefaultVSyncCount = 1;
    static constexpr int kUncapped = -1;
};
