/*
 * Builds a ray from the current camera and hands it to Cast, which applies the shared distance and
 * trigger settings. The overloads differ only in the viewport point or the mask. The camera is
 * looked up again on each call, so a camera switch is picked up by the next ray.
 */
#include "game/player/wand/ScreenRaycaster.h"

ENGINE_REGISTER(ScreenRaycaster, "ScreenRaycaster") {
    r.Field("_maxDistance", &ScreenRaycaster::_maxDistance);
    r.Field("_layerMask", &ScreenRaycaster::_layerMask);
    r.Field("_triggerInteraction", &ScreenRaycaster::_triggerInteraction);
    r.Field("_mainCamera", &ScreenRaycaster::_mainCamera);
}

engine::Camera* ScreenRaycaster::MainCamera() {
    engine::Camera* camera = _mainCamera.get();
    // A switched-off camera is replaced, so the aim follows the view in use.
    if (camera && camera->isActiveAndEnabled()) return camera;
    _mainCamera = engine::Ref<engine::Camera>(engine::Camera::main());
    return _mainCamera.get();
}

engine::Ray ScreenRaycaster::ScreenCenterRay() {
    engine::Camera* camera = MainCamera();
    return camera ? camera->ViewportPointToRay({0.5f, 0.5f, 0}) : engine::Ray{};
}

bool ScreenRaycaster::Raycast(engine::RaycastHit& hit) {
    return Raycast(_layerMask, hit);
}

bool ScreenRaycaster::Raycast(engine::Vector3 viewportPoint, engine::RaycastHit& hit) {
    engine::Camera* camera = MainCamera();
    return camera && Cast(camera->ViewportPointToRay(viewportPoint), _layerMask, hit);
}

bool ScreenRaycaster::Raycast(engine::LayerMask layerMask, engine::RaycastHit& hit) {
    // The camera is checked first because ScreenCenterRay falls back to a default ray, which could
    // otherwise hit something near the world origin.
    return MainCamera() && Cast(ScreenCenterRay(), layerMask, hit);
}

engine::Vector3 ScreenRaycaster::GetForwardPoint(float distance) {
    // Without a camera this measures along the default ray, so a distance of 5 gives (0, 0, 5).
    const engine::Ray ray = ScreenCenterRay();
    return ray.origin + ray.direction * distance;
}

bool ScreenRaycaster::Cast(const engine::Ray& ray, engine::LayerMask layerMask,
                           engine::RaycastHit& hit) const {
    return engine::Physics::Raycast(ray, hit, _maxDistance, layerMask, _triggerInteraction);
}
