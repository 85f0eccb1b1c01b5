#pragma once
// The crosshair: its size follows movement, jumping, crouching and the shots fired (through the spread
// curve), eased by a spring; its lines fade while aiming, holstered or busy, and the centre dot fades
// while aiming.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/player/kit/Element.h"
#include "game/player/kit/Spring.h"
#include "game/player/kit/SpringSettings.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Vellorin::Skelvane {
class MovementBehaviour;
}

namespace Vellorin::Skelvane::Interface {

class Crosshair : public Element {
    ENGINE_CLASS(Crosshair, Element)

  public:
    engine::Ref<engine::CanvasGroup> crosshairCanvasGroup;
    engine::Ref<engine::CanvasGroup> dotCanvasGroup;
    engine::Ref<engine::RectTransform> mainRectTransform;
    float defaultScale = 50.0f;
    // Smallest and largest size.
    engine::Vector2 minMaxScale{50.0f, 200.0f};
    float interpolationSpeed = 7.0f;
    float interpolationSpeedDot = 50.0f;
    SpringSettings interpolationSizeDelta = SpringSettings::Default();
    float jumpingScaleAddition = 50.0f;
    float crouchingScaleAddition = -20.0f;
    float movementScaleAddition = 25.0f;
    float disabledVisibility = 0.6f;
    float runningScaleAddition = 15.0f;
    // Size added over the shots fired since the fire button was last pressed.
    engine::AnimationCurve spreadIncrease;

  protected:
    void Tick() override;

  private:
    engine::Ref<MovementBehaviour> _movement;
    float crosshairLocalScale = 0.0f;
    float crosshairVisibility = 1.0f;
    float dotVisibility = 0.0f;
    Spring springCrosshairSizeDelta;
};

}  // namespace Vellorin::Skelvane::Interface
