#pragma once
// The render module's place in the frame, as two systems: one at the very start (before input is
// applied) that pumps the window's events, and one after LateUpdate and the UI layout that advances
// particles and debug shapes and, with the windowed runtime running, draws and presents the frame (see
// RenderRuntime.h). Registered once, the first time a component or the runtime needs it.

#include "engine/core/EngineSystem.h"

namespace engine {

class RenderSystem final : public EngineSystem {
  public:
    static constexpr int kEventOrder = -20000;  // before the input system applies the frame's events
    static constexpr int kRenderOrder = 100;    // after the UI layout (-100), before I/O completions

    static void Register();

    void OnRender() override;
    void OnReset() override;
};

class WindowEventSystem final : public EngineSystem {
  public:
    void OnInput() override;
};

}  // namespace engine
