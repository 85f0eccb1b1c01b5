#pragma once
// The size of the game's drawing area in pixels. The window sets it; headless runs keep 1280×720.

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace engine
