/*
 * Update alternates between a release frame, which writes 0, and an aim frame, which writes what
 * Aim returns unless that is negative. Aim casts the ray, raises OnFindObject when the wanted
 * object is hit, and then picks the value. The camera is looked up when first needed and kept
 * while its handle stays valid.
 */
#include "game/player/input/AimRaycast.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/combat/DamageHandler.h"

ENGINE_REGISTER(MyCustomInput::AimRaycast, "MyCustomInput.AimRaycast") {
    using MyCustomInput::AimRaycast;
    r.Field("_controlPath", &AimRaycast::_controlPath);
    r.Field("_maxDistance", &AimRaycast::_maxDistance);
    r.Field("_layerMask", &AimRaycast::_layerMask);
    r.Field("autoShoot", &AimRaycast::autoShoot);
    r.Field("_findObject", &AimRaycast::_findObject);
    r.Field("OnFindObject", &AimRaycast::OnFindObject);
    r.Handler("SetFindObject", &AimRaycast::SetFindObject);
}

namespace MyCustomInput {

void AimRaycast::Update() {
    if (_isSwitch) {
        SendValueToControl(0.0f);
        _isSwitch = false;
        return;
    }
    _isSwitch = true;
    const float value = Aim();
    if (value >= 0) SendValueToControl(value);
}

float AimRaycast::Aim() {
    engine::Camera* camera = MainCamera();
    if (!camera) return 0;
    // The point is measured from the screen's corner, not from the camera's viewport.
    const engine::Vector3 centre{camera->pixelWidth() * 0.5f, camera->pixelHeight() * 0.5f, 0};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(centre), hit, _maxDistance, _layerMask,
                                  engine::QueryTriggerInteraction::Ignore))
        return 0;

    // The hit's pointers may not survive the content's handlers, so keep handles across the raise.
    engine::Ref<engine::GameObject> target = hit.collider->gameObject();
    engine::Ref<DamageHandler> damage = target->GetComponent<DamageHandler>();
    // Raised on each aim frame that hits the wanted object, not just the first, so handlers must
    // expect repeats.
    if (_findObject && _findObject == target) OnFindObject.Invoke();
    // With autoShoot off a live target gives -1 and Update writes nothing, whereas a miss or an
    // inactive handler gives 0, which is written.
    if (damage && damage->IsActive()) return autoShoot ? 1.0f : -1.0f;
    return 0;
}

engine::Camera* AimRaycast::MainCamera() {
    if (!_mainCamera) _mainCamera = engine::Camera::main();
    return _mainCamera.get();
}

}  // namespace MyCustomInput
