#pragma once
// The size of the screen the game draws to, in pixels. With a window it follows the window's drawable
// size (the windowed runtime sets it on opening and on every resize); headless runs and tests have a
// 1280 x 720 screen, or whatever SetSize gives, so cameras and the UI convert points without a window.

#include "engine/core/Event.h"

namespace engine {

class Screen {
  public:
    static int width();
    static int height();
    static float aspect() { return float(width()) / float(height()); }
    static void SetSize(int width, int height);
    // Raised with the new size whenever it changes.
    static Event<int, int>& Resized();

    static bool fullScreen();
    // Switches the window between fullscreen and windowed (no effect without a window).
    static void SetFullScreen(bool fullScreen);

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
};

}  // namespace engine
