/*
 * Adds two systems to the frame: one pumps window events at input time, the other advances effects
 * and then draws. Both ask RenderRuntime::active() on each call.
 */
#include "engine/render/RenderSystem.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/render/RenderRuntime.h"
#include "engine/render/detail/FrameBuilder.h"
#include "engine/render/detail/RenderScene.h"
#include "engine/render/detail/RuntimeState.h"

namespace engine {

void RenderSystem::Register() {
    AddSystem(std::make_shared<WindowEventSystem>(), kEventOrder);
    AddSystem(std::make_shared<RenderSystem>(), kRenderOrder);
}

void WindowEventSystem::OnInput() {
    if (RenderRuntime::active()) detail::PumpWindowEvents();
}

void RenderSystem::OnRender() {
    const bool drawing = RenderRuntime::active();
    // Effects advance before the draw, and also when there is no draw.
    detail::AdvanceEffects(Time::deltaTime(), Time::unscaledDeltaTime(), drawing);
    if (drawing) detail::DrawFrame();
}

void RenderSystem::OnReset() {
    detail::RenderScene::Get().debugShapes.Clear();
}

}  // namespace engine
