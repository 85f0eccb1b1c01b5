/*
 * Gives all callers one shared scene and registers the render system once.
 */
#include "engine/render/detail/RenderScene.h"

#include "engine/core/StaticReset.h"
#include "engine/render/RenderSystem.h"

namespace engine::detail {

RenderScene& RenderScene::Get() {
    static RenderScene scene;
    return scene;
}

void RenderScene::EnsureSystem() {
    // The static initializer runs once, even when threads reach it together.
    static const bool registered = [] {
        RenderSystem::Register();
        return true;
    }();
    (void)registered;
}

}  // namespace engine::detail

ENGINE_ON_TEST_RESET() {
    engine::detail::RenderScene::Get().debugShapes.Clear();
}
