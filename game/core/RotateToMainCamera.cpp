/*
 * Keeps the camera in `_mainCamera` and asks for the main one only while that is empty, so a
 * camera set by content takes precedence.
 */
#include "game/core/RotateToMainCamera.h"

#include "engine/core/Transform.h"

ENGINE_REGISTER(RotateToMainCamera, "RotateToMainCamera") {
    r.Field("_mainCamera", &RotateToMainCamera::_mainCamera);
}

void RotateToMainCamera::Update() {
    if (!_mainCamera) _mainCamera = engine::Camera::main();
    engine::Camera* camera = _mainCamera.get();
    if (!camera) return;
    transform()->SetRotation(camera->transform()->rotation());
}
