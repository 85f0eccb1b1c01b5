#include "game/core/MyCameraHandler.h"

#include "engine/core/GameObject.h"

using namespace engine;

ENGINE_REGISTER(MyCameraHandler, "MyCameraHandler") {
    r.Field("_cameraType", &MyCameraHandler::_cameraType);
    r.Handler("Enable", &MyCameraHandler::Enable);
}

Camera* MyCameraHandler::ActualCamera() {
    // Rigs wait inactive until chosen, so their cameras are looked for among inactive objects too.
    if (!_cam) _cam = GetComponentInChildren<Camera>(true);
    return _cam.get();
}

Transform* MyCameraHandler::CameraTransform() {
    if (!_camTransform)
        if (Camera* cam = ActualCamera()) _camTransform = cam->transform();
    return _camTransform.get();
}

void MyCameraHandler::Enable(bool enable) {
    gameObject()->SetActive(enable);
}
