/*
 * Owns the window, GPU device and renderer in one process-wide Runtime and drives them through
 * each frame. Start creates them in dependency order and connects window callbacks to the engine;
 * Stop releases them in reverse. PumpWindowEvents passes SDL events to the window and to
 * listeners, while DrawFrame fills the shared RenderFrame, renders it between two events, serves a
 * pending screenshot and swaps buffers. Without a window, both return without doing anything.
 */
#include "engine/render/RenderRuntime.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/WindowEvents.h"
#include "engine/render/detail/FrameBuilder.h"
#include "engine/render/detail/RenderScene.h"
#include "engine/render/detail/RuntimeState.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {

struct Screenshot {
    std::string path;
    std::int64_t frame = 0;
};

struct Runtime {
    std::unique_ptr<Window> window;
    std::unique_ptr<GraphicsDevice> device;
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Font> font;
    std::unique_ptr<GlyphAtlas> atlas;
    bool fontFailed = false;
    RenderFrame frame;
    std::optional<Screenshot> screenshot;
};

// Never destroyed: the window and GL context end with the process unless Stop() is called, because
// tearing down a Mesa context during static destruction leaks driver memory the sanitizers report.
Runtime& State() {
    static Runtime* runtime = new Runtime();
    return *runtime;
}

bool IsFullscreenShortcut(const SDL_Event& event) {
    // Key repeats are ignored, or holding the key down would keep flipping between fullscreen and
    // windowed.
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    return key == SDLK_F11 ||
           ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT));
}

}  // namespace

ENGINE_ON_TEST_RESET() {
    // Only the pending screenshot is dropped; the window, device and renderer live on across
    // tests.
    State().screenshot.reset();
}

bool RenderRuntime::Start(const WindowSettings& settings, std::string* error) {
    Runtime& r = State();
    // A second Start succeeds without applying the new settings.
    if (r.window) return true;
    r.window = Window::Create(settings, error);
    if (!r.window) return false;
    r.device = std::make_unique<GraphicsDevice>(*r.window);
    r.renderer = std::make_unique<Renderer>(*r.device);
    r.window->SetFocusCallback([](bool focused) {
        Engine::NotifyFocus(focused);
        // Losing focus also pauses: NotifyFocus(false) is followed by NotifyPause(true).
        Engine::NotifyPause(!focused);
    });
    r.window->SetResizeCallback([](int w, int h) { Screen::SetSize(w, h); });
    r.window->SetCloseCallback([] { Engine::RequestQuit(); });
    Screen::SetSize(r.window->width(), r.window->height());
    detail::RenderScene::EnsureSystem();
    return true;
}

void RenderRuntime::Stop() {
    Runtime& r = State();
    // The frame's items point at resources owned by components, so they are dropped before the
    // renderer goes. The renderer was built on the device and the device on the window, hence the
    // order below.
    r.frame.Clear();
    r.renderer.reset();
    r.device.reset();
    r.window.reset();
    r.screenshot.reset();
}

bool RenderRuntime::active() {
    return State().window != nullptr;
}

Window* RenderRuntime::window() {
    return State().window.get();
}

GraphicsDevice* RenderRuntime::device() {
    return State().device.get();
}

Renderer* RenderRuntime::renderer() {
    return State().renderer.get();
}

const RenderFrame& RenderRuntime::frame() {
    return State().frame;
}

void RenderRuntime::RequestScreenshot(std::string path, std::int64_t frame) {
    // There is one slot, so a new request replaces one still waiting.
    State().screenshot = Screenshot{std::move(path), frame};
}

Event<const std::string&, bool>& RenderRuntime::ScreenshotTaken() {
    static Event<const std::string&, bool> event;
    return event;
}

Event<RenderFrame&>& RenderRuntime::BeforeRender() {
    static Event<RenderFrame&> event;
    return event;
}

Event<>& RenderRuntime::AfterRender() {
    static Event<> event;
    return event;
}

namespace detail {

void PumpWindowEvents() {
    Runtime& r = State();
    SDL_Event event;
    // The window is tested again before each event, since a listener may call Stop while events
    // are still queued.
    while (r.window && SDL_PollEvent(&event)) {
        r.window->HandleEvent(event);
        if (IsFullscreenShortcut(event)) r.window->ToggleFullscreen();
        WindowEvents::Received().Invoke(event);
    }
}

void DrawFrame() {
    Runtime& r = State();
    if (!r.window) return;
    Screen::SetSize(r.window->width(), r.window->height());
    // The font is loaded on the first drawn frame. A failure is remembered, so the load is not
    // retried and the error is logged once; the atlas is made either way.
    if (!r.font && !r.fontFailed) {
        std::string error;
        r.font = Font::LoadDefault(&error);
        r.fontFailed = !r.font;
        if (r.fontFailed) Debug::LogError("world text is not drawn: {}", error);
        r.atlas = std::make_unique<GlyphAtlas>();
    }
    r.renderer->SetQualityLevel(QualitySettings::GetQualityLevel());
    BuildRenderFrame(r.frame, {r.font.get(), r.atlas.get()});
    RenderRuntime::BeforeRender().Invoke(r.frame);
    r.renderer->Render(r.frame);
    RenderRuntime::AfterRender().Invoke();
    // The comparison is >= so that a request for a frame already past is still served: asking for
    // 10 when the count is 12 captures 12.
    if (r.screenshot && Time::frameCount() >= r.screenshot->frame) {
        const Screenshot shot = std::move(*r.screenshot);
        // Cleared before the event is raised, so a listener can request another screenshot without
        // having it wiped.
        r.screenshot.reset();
        std::string error;
        const bool ok = r.device->SaveScreenshot(shot.path, &error);
        if (ok) Debug::Log("screenshot of frame {} written to {}", Time::frameCount(), shot.path);
        RenderRuntime::ScreenshotTaken().Invoke(shot.path, ok);
    }
    r.window->SwapBuffers();
}

}  // namespace detail

}  // namespace engine
