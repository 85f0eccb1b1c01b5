/*
 * Asks the manager for the camera anew each frame, so a change of rig is followed without any
 * notice to this component.
 */
#include "game/core/RotateToCamera.h"

#include "engine/core/Transform.h"
#include "game/core/CamerasManager.h"

ENGINE_REGISTER(RotateToCamera, "RotateToCamera") {}

void RotateToCamera::LateUpdate() {
    CamerasManager* manager = CamerasManager::Instance.get();
    if (!manager) return;
    engine::Transform* camera = manager->ActiveCameraTransform();
    if (!camera) return;
    transform()->SetRotation(camera->rotation());
}
