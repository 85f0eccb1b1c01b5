#pragma once
// The windowed runtime: the game window, its GPU device and the renderer, and what the frame does with
// them. The app starts it unless it runs headless; logic tests never do, and then no window, GL context
// or font is ever made. While it runs, every frame:
//   - at the start (before input is applied), SDL's events are pumped: the window handles its own (focus
//     loss and regain become Engine::NotifyFocus and NotifyPause, a resize sets Screen's size, F11 and
//     Alt+Enter toggle fullscreen) and every event is handed to WindowEvents;
//   - after LateUpdate, the frame is filled from the enabled cameras, lights and renderers, BeforeRender
//     lets other modules add to it (the UI canvases' overlay), the renderer draws it, AfterRender lets
//     them draw over it (developer overlays), a requested screenshot is written, and the buffers swap.
// Particle simulation and debug-shape timing run every frame whether the runtime runs or not.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/Window.h"

namespace engine {

class GraphicsDevice;
class Renderer;
struct RenderFrame;

class RenderRuntime {
  public:
    // Opens the window; false with the reason logged and in `error` (no display, no GL 3.3).
    static bool Start(const WindowSettings& settings, std::string* error = nullptr);
    // Closes the window and frees the GPU resources. Without it they end with the process, which is what
    // the app does: Mesa's llvmpipe keeps a little memory after a context is torn down.
    static void Stop();
    static bool active();

    static Window* window();
    static GraphicsDevice* device();
    static Renderer* renderer();
    // The frame drawn last (or being filled), for tests and tools.
    static const RenderFrame& frame();

    // Writes frame `frame` (as Time::frameCount() counts) to a PNG at `path` once it is drawn.
    static void RequestScreenshot(std::string path, std::int64_t frame);
    // Raised after a requested screenshot, with its path and whether it was written.
    static Event<const std::string&, bool>& ScreenshotTaken();

    static Event<RenderFrame&>& BeforeRender();
    static Event<>& AfterRender();
};

}  // namespace engine
