#pragma once
// The game window: an SDL2 window with an OpenGL 3.3 core context (through libepoxy). Works under a
// desktop or Xvfb and, with SDL_VIDEODRIVER=offscreen, on EGL with no display at all. Headless runs never
// create one. The window handles its own events (resize, focus, close) and forwards the rest to the
// listener, which the input module installs.

#include <functional>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Game";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool fullscreen = false;
    bool vsync = true;
};

class Window {
  public:
    // Opens the window and its GL context, or returns null with the reason logged and put in `error`.
    static std::unique_ptr<Window> Create(const WindowSettings& settings, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size in pixels of the drawable area (may differ from the window size on high-density screens).
    int width() const { return width_; }
    int height() const { return height_; }
    bool focused() const { return focused_; }
    bool fullscreen() const { return fullscreen_; }
    bool vsync() const { return vsync_; }
    // The SDL video driver in use ("x11", "wayland", "offscreen", ...).
    std::string driver() const;

    void SetTitle(const std::string& title);
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    void SetVSync(bool on);
    void SwapBuffers();

    // Polls SDL's queue: window events are handled here, everything else goes to the event listener.
    void PumpEvents();
    // Handles one event; returns true when it was this window's own event.
    bool HandleEvent(const SDL_Event& event);

    void SetEventListener(std::function<void(const SDL_Event&)> listener) {
        eventListener_ = std::move(listener);
    }
    // Focus lost (false) and regained (true); the app turns these into pause and focus callbacks.
    void SetFocusCallback(std::function<void(bool)> callback) { focusCallback_ = std::move(callback); }
    void SetResizeCallback(std::function<void(int, int)> callback) { resizeCallback_ = std::move(callback); }
    void SetCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }
    bool closeRequested() const { return closeRequested_; }

    SDL_Window* sdlWindow() const { return window_; }

  private:
    Window() = default;
    void UpdateSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    unsigned windowId_ = 0;
    int width_ = 0, height_ = 0;
    bool focused_ = true;
    bool fullscreen_ = false;
    bool vsync_ = false;
    bool closeRequested_ = false;
    std::function<void(const SDL_Event&)> eventListener_;
    std::function<void(bool)> focusCallback_;
    std::function<void(int, int)> resizeCallback_;
    std::function<void()> closeCallback_;
};

}  // namespace engine
