/*
 * Forwards game calls to the render scene's debug shapes; WireSphere calls EnsureSystem before it
 * adds, while count only reads.
 */
#include "engine/render/DebugDraw.h"

#include "engine/render/detail/RenderScene.h"

namespace engine {

void DebugDraw::WireSphere(Vector3 center, float radius, Color color, float duration) {
    detail::RenderScene::EnsureSystem();
    detail::RenderScene::Get().debugShapes.AddWireSphere(center, radius, color, duration);
}

int DebugDraw::count() {
    return static_cast<int>(detail::RenderScene::Get().debugShapes.count());
}

}  // namespace engine
