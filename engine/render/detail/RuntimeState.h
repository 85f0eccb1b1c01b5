#pragma once
// The frame work of the windowed runtime, called by the render systems (RenderRuntime.cpp).

namespace engine::detail {

// Polls SDL: the window's own events, the fullscreen shortcut, then WindowEvents.
void PumpWindowEvents();
// Fills, draws and presents the frame, taking a requested screenshot on the way.
void DrawFrame();

}  // namespace engine::detail
