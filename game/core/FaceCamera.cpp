/*
 * Start looks up the main camera once and Update follows that stored transform, so a later change
 * of main camera goes unnoticed.
 */
#include "game/core/FaceCamera.h"

#include "engine/render/Camera.h"

ENGINE_REGISTER(FaceCamera, "FaceCamera") {
    r.Field("cameraTransform", &FaceCamera::cameraTransform);
}

void FaceCamera::Start() {
    if (engine::Camera* main = engine::Camera::main()) cameraTransform = main->transform();
}

void FaceCamera::Update() {
    engine::Transform* camera = cameraTransform.get();
    if (!camera) return;
    transform()->LookAt(camera->position(), engine::Vector3::up());
}
