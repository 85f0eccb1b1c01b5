#pragma once
// Turns the first-person player from the look input: the horizontal axis turns the whole player object
// (yaw), the vertical axis tilts this camera (pitch). The input passes through a response curve, a fixed
// multiplier and the saved look sensitivity. Pitch is limited to a band; yaw may be limited too.
// Runs after every frame's updates, so it sees the input the character stored during the frame.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace Vellorin::Skelvane {

class CharacterBehaviour;

class CameraLook : public engine::Behaviour {
    ENGINE_CLASS(CameraLook, engine::Behaviour)

  public:
    // Response over the scaled input magnitude (curve time 1 at `_inputScale`).
    engine::AnimationCurve _senseEase;
    float _inputScale = 5.0f;
    float _senseMulti = 400.0f;  // degrees per second at curve value 1
    engine::Vector2 yClamp{-60.0f, 60.0f};
    // (0, 0) leaves yaw free.
    engine::Vector2 _xClamp{0.0f, 0.0f};
    bool smooth = false;
    float interpolationSpeed = 25.0f;

    // Degrees per second for one axis of look input.
    float LookSpeed(float axis) const;
    // Limits the pitch (x) of a rotation to `yClamp`.
    engine::Quaternion ClampRotationAroundXAxis(engine::Quaternion q) const;
    // Limits the yaw (y) of a rotation to `_xClamp`; unchanged while `_xClamp` is (0, 0).
    engine::Quaternion ClampRotationAroundYAxis(engine::Quaternion q) const;

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    engine::Ref<CharacterBehaviour> playerCharacter;
    engine::Quaternion rotationCharacter;
    engine::Quaternion rotationCamera;
};

}  // namespace Vellorin::Skelvane
