#pragma once
// A gauge whose needle turns between two angles (speed, boost charge) by an amount of 0..1.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

class NeedleIndicator : public engine::Behaviour {
    ENGINE_CLASS(NeedleIndicator, engine::Behaviour)

  public:
    // Content: Euler angles in degrees, in world space.
    engine::Ref<engine::RectTransform> _needleTransform;
    engine::Vector3 _minAngle;
    engine::Vector3 _maxAngle;

    // Turns the needle to `amount` (clamped to 0..1) of the way from the minimum to the maximum angle and
    // shows the gauge.
    void SetAmount(float amount);
    void Hide();
};
