/*
 * Keeps one drawing area size shared by the whole program, at least 1 by 1, and restores the
 * default on a test reset.
 */
#include "engine/ui/Screen.h"

#include "engine/core/StaticReset.h"

namespace engine {
namespace {
int w = 1280;
int h = 720;
}  // namespace

int Screen::width() { return w; }
int Screen::height() { return h; }
void Screen::SetSize(int width, int height) {
    w = width > 0 ? width : 1;
    h = height > 0 ? height : 1;
}

}  // namespace engine

ENGINE_ON_TEST_RESET() { engine::Screen::SetSize(1280, 720); }
