#include "game/player/kit/CameraLook.h"

#include <cmath>

#include "engine/anim/AnimationCurveField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/core/save/PlayerData.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/IGameModeService.h"
#include "game/player/kit/ServiceLocator.h"

namespace Vellorin::Skelvane {

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kDegToRad = 0.017453292519943295f;

// Limits the angle the chosen component encodes, working on the rotation scaled to w = 1, where that
// component is tan(angle / 2). A half turn (w = 0) is taken as the nearest representable rotation so the
// division cannot produce NaN.
Quaternion ClampComponent(Quaternion q, float Quaternion::*component, float lower, float upper) {
    if (std::abs(q.w) < 1e-6f) q.w = std::copysign(1e-6f, q.w);
    q.x /= q.w;
    q.y /= q.w;
    q.z /= q.w;
    q.w = 1.0f;
    const float angle = engine::Mathf::Clamp(2.0f * kRadToDeg * std::atan(q.*component), lower, upper);
    q.*component = std::tan(0.5f * kDegToRad * angle);
    return q.normalized();
}

}  // namespace

void CameraLook::Start() {
    playerCharacter = ServiceLocator::Current().Get<IGameModeService>()->GetPlayerCharacter();
    if (playerCharacter) rotationCharacter = playerCharacter->transform()->localRotation();
    rotationCamera = transform()->localRotation();
}

float CameraLook::LookSpeed(float axis) const {
    // A non-positive scale would divide by zero; such a curve setting gives no look speed at all.
    if (!(_inputScale > 0.0f)) return 0.0f;
    const float t = engine::Mathf::Clamp(std::abs(axis) / _inputScale, 0.0f, 100.0f / _inputScale);
    float s = _senseEase.Evaluate(t);
    if (axis < 0.0f) s = -s;
    float v = s * _senseMulti;
    // Above the curve's range the speed keeps growing in proportion to the input.
    if (t > 1.0f) v *= t;
    return v * PlayerData::LookSense();
}

Quaternion CameraLook::ClampRotationAroundXAxis(Quaternion q) const {
    return ClampComponent(q, &Quaternion::x, yClamp.x, yClamp.y);
}

Quaternion CameraLook::ClampRotationAroundYAxis(Quaternion q) const {
    const float dx = _xClamp.x;
    const float dy = _xClamp.y;
    if (dx * dx + dy * dy < 1e-10f) return q;
    return ClampComponent(q, &Quaternion::y, _xClamp.x, _xClamp.y);
}

void CameraLook::LateUpdate() {
    CharacterBehaviour* character = playerCharacter.get();
    if (!character) return;

    const engine::Vector2 input =
        character->IsCursorLocked() ? character->GetInputLook() : engine::Vector2::zero();
    const float yawSpeed = LookSpeed(input.x);
    const float pitchSpeed = LookSpeed(input.y);
    const float dt = engine::Time::deltaTime();

    const Quaternion yawStep = Quaternion::Euler(0.0f, yawSpeed * dt, 0.0f);
    // Positive vertical input looks up, which is a negative turn about the right axis.
    const Quaternion pitchStep = Quaternion::Euler(-pitchSpeed * dt, 0.0f, 0.0f);

    rotationCamera = ClampRotationAroundXAxis(rotationCamera * pitchStep);
    rotationCharacter = ClampRotationAroundYAxis(rotationCharacter * yawStep);

    engine::Transform* camera = transform();
    engine::Transform* player = character->transform();
    if (!smooth) {
        camera->SetLocalRotation(ClampRotationAroundXAxis(camera->localRotation() * pitchStep));
        player->SetRotation(ClampRotationAroundYAxis(player->rotation() * yawStep));
    } else {
        const float blend = dt * interpolationSpeed;
        camera->SetLocalRotation(
            ClampRotationAroundXAxis(Quaternion::Slerp(camera->localRotation(), rotationCamera, blend)));
        player->SetRotation(Quaternion::Slerp(player->rotation(), rotationCharacter, blend));
    }
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::CameraLook, "Vellorin.Skelvane.CameraLook") {
    using C = Vellorin::Skelvane::CameraLook;
    r.Field("_senseEase", &C::_senseEase);
    r.Field("_inputScale", &C::_inputScale);
    r.Field("_senseMulti", &C::_senseMulti);
    r.Field("yClamp", &C::yClamp);
    r.Field("_xClamp", &C::_xClamp);
    r.Field("smooth", &C::smooth);
    r.Field("interpolationSpeed", &C::interpolationSpeed);
}
