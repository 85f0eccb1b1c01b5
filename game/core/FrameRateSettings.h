#pragma once
// The frame pacing the game asks for: a vertical-sync count and a target frame rate. The engine has no
// frame-rate cap of its own yet, so these are requests for the game loop to honour (sleep to reach the
// target when vertical sync is 0); behaviours set them, the loop reads them.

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
