/*
 * Opens an SDL window with a GL context and turns SDL's events into size, focus and close state.
 * Create works in a fixed order: video subsystem, GL attributes, window, context, version check,
 * then vsync and the first size. PumpEvents offers each queued event to HandleEvent, which updates
 * the state before running the matching callback; events it does not claim go to the listener. A
 * close request only sets a flag and calls back, and the window stays open until the object is
 * destroyed.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/log/Debug.h"

namespace engine {

std::unique_ptr<Window> Window::Create(const WindowSettings& settings, std::string* error) {
    // Shared exit for each failure: logs the message, copies it out if the caller asked, and
    // yields the null to return.
    auto fail = [&](const std::string& why) -> std::unique_ptr<Window> {
        std::string message = "window: " + why;
        Debug::LogError(message);
        if (error) *error = message;
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(std::string("SDL video failed: ") + SDL_GetError());
    std::unique_ptr<Window> window(new Window());

    // SDL applies these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height, flags);
    if (!window->window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(std::string("could not open a window: ") + SDL_GetError());
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    // From here on, returning early lets the destructor release the window and the video
    // subsystem.
    if (!window->context_) {
        std::string reason = SDL_GetError();
        return fail("no OpenGL 3.3 core context (" + reason + ")");
    }
    // epoxy_gl_version() asks the current context, so the context is made current first. It
    // returns ten times the major version plus the minor: 33 is 3.3, and 21 is reported as "2.1".
    SDL_GL_MakeCurrent(window->window_, window->context_);
    if (epoxy_gl_version() < 33)
        return fail("OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version() / 10) +
                    "." + std::to_string(epoxy_gl_version() % 10));
    window->windowId_ = SDL_GetWindowID(window->window_);
    window->fullscreen_ = settings.fullscreen;
    window->SetVSync(settings.vsync);
    // The drawable size is read back from SDL because it can differ from the requested size.
    window->UpdateSize();
    Debug::Log("window {}x{} on '{}', {} ({})", window->width_, window->height_, window->driver(),
               reinterpret_cast<const char*>(glGetString(GL_VERSION)),
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return window;
}

Window::~Window() {
    // The context goes before the window it was created for. The video subsystem is released only
    // along with a window, since Create releases it itself when none could be opened.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

std::string Window::driver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

void Window::UpdateSize() {
    // With a display scale of 2, a 1280 x 720 window can have a 2560 x 1440 drawable.
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void Window::SetFullscreen(bool fullscreen) {
    // On failure fullscreen_ keeps its old value, so ToggleFullscreen() asks for the same switch
    // again next time.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Debug::LogWarning("window: fullscreen switch failed: {}", SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
    UpdateSize();
}

// The second interval is tried only if the first is refused, and a request that fails both ways
// leaves vsync_ false.
void Window::SetVSync(bool on) {
    // Adaptive sync first, plain vsync if the driver lacks it.
    if (on && SDL_GL_SetSwapInterval(-1) != 0 && SDL_GL_SetSwapInterval(1) != 0) {
        Debug::LogWarning("window: vsync unavailable: {}", SDL_GetError());
        vsync_ = false;
        return;
    }
    if (!on) SDL_GL_SetSwapInterval(0);
    vsync_ = on;
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (!HandleEvent(event) && eventListener_) eventListener_(event);
    }
}

bool Window::HandleEvent(const SDL_Event& event) {
    // A quit event belongs to no window, so it is handled before the window id is compared.
    if (event.type == SDL_QUIT) {
        closeRequested_ = true;
        if (closeCallback_) closeCallback_();
        return true;
    }
    // Window events of another window return false and so reach the listener.
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != windowId_) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            // Only a change is reported. focused_ starts true, so a first focus gain runs no
            // callback.
            if (focused != focused_) {
                focused_ = focused;
                if (focusCallback_) focusCallback_(focused);
            }
            break;
        }
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            // Sizes come from the drawable, not from the event, which carries window units. SDL
            // can send both event types for one resize, so the callback may run twice with the
            // same size; Screen::SetSize ignores such a repeat.
            UpdateSize();
            if (resizeCallback_) resizeCallback_(width_, height_);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closeRequested_ = true;
            if (closeCallback_) closeCallback_();
            break;
        default:
            break;
    }
    // Window events without a case of their own, such as moves, also count as handled and do not
    // reach the listener.
    return true;
}

}  // namespace engine
