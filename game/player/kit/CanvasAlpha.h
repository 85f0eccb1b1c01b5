#pragma once
// Dims the heads-up canvas while the cursor is free (a menu is open) and brings it back when the cursor
// is locked again.

#include "engine/core/Ref.h"
#include "game/player/kit/Element.h"

namespace engine {
class CanvasGroup;
}

namespace Vellorin::Skelvane::Interface {

class CanvasAlpha : public Element {
    ENGINE_CLASS(CanvasAlpha, Element)

  public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float interpolationSpeed = 12.0f;
    float cursorUnlockedAlpha = 0.6f;

  protected:
    void Tick() override;
};

}  // namespace Vellorin::Skelvane::Interface
