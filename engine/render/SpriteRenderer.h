#pragma once
// Draws a sprite at its object's transform, tinted by `color`: either lying in the object's local x-y plane
// (seen from -z) or, with `faceCamera`, always turned to the camera (a billboard). Sprites sort among
// themselves by `sortingOrder`, then far to near. Nothing is drawn without a sprite.

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public RendererComponent {
    ENGINE_CLASS(SpriteRenderer, RendererComponent)

  public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    Ref<Sprite> sprite;
    Color color = Color::white();
    bool faceCamera = false;
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int listSlot_ = -1;
};

}  // namespace engine
