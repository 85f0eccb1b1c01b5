/*
 * Exposes the drawing settings to content and puts the component in the render scene's sprite list
 * when enabled, taking it out when disabled. The same listSlot_ goes to Add and Remove, which ties
 * the component to its entry.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/detail/RenderScene.h"

namespace engine {

ENGINE_REGISTER(SpriteRenderer, "SpriteRenderer") {
    r.Field("sprite", &SpriteRenderer::sprite);
    r.Field("color", &SpriteRenderer::color);
    r.Field("faceCamera", &SpriteRenderer::faceCamera);
    r.Field("flipX", &SpriteRenderer::flipX);
    r.Field("flipY", &SpriteRenderer::flipY);
    r.Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

SpriteRenderer::SpriteRenderer() = default;

SpriteRenderer::~SpriteRenderer() {
    // Covers destruction without an earlier OnDisable.
    detail::RenderScene::Get().sprites.Remove(listSlot_);
}

void SpriteRenderer::OnEnable() {
    detail::RenderScene::Get().sprites.Add(*this, listSlot_);
}

void SpriteRenderer::OnDisable() {
    detail::RenderScene::Get().sprites.Remove(listSlot_);
}

}  // namespace engine
