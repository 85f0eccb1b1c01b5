/*
 * Keeps one screen size for the whole process, available with or without a window, and raises an
 * event when it changes. Window-driven changes, such as SetFullScreen, go through SetSize, which
 * clamps, compares, stores and then notifies. The window itself is looked up through RenderRuntime
 * on each use, never cached.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/render/RenderRuntime.h"

namespace engine {

namespace {

struct ScreenSize {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
};

ScreenSize& Size() {
    static ScreenSize size;
    return size;
}

}  // namespace

ENGINE_ON_TEST_RESET() {
    // A test that opened a window keeps the window's size.
    if (Window* window = RenderRuntime::window())
        Screen::SetSize(window->width(), window->height());
    else
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

int Screen::width() {
    return Size().width;
}

int Screen::height() {
    return Size().height;
}

void Screen::SetSize(int width, int height) {
    // The floor of 1 keeps aspect() from dividing by zero: SetSize(800, 0) stores 800 x 1.
    width = std::max(width, 1);
    height = std::max(height, 1);
    ScreenSize& s = Size();
    if (width == s.width && height == s.height) return;
    // Stored before the event is raised, so a listener that calls width() or height() reads the
    // new size.
    s.width = width;
    s.height = height;
    Resized().Invoke(width, height);
}

Event<int, int>& Screen::Resized() {
    static Event<int, int> event;
    return event;
}

bool Screen::fullScreen() {
    const Window* window = RenderRuntime::window();
    return window && window->fullscreen();
}

void Screen::SetFullScreen(bool fullScreen) {
    if (Window* window = RenderRuntime::window()) {
        window->SetFullscreen(fullScreen);
        SetSize(window->width(), window->height());
    }
}

}  // namespace engine
