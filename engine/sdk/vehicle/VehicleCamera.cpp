/*
 * Places a camera behind a car. Desired works out the ideal position and the point to face; Snap
 * applies them at once, and LateUpdate moves there by a fraction each frame, after the Update
 * calls. Without a target the camera stays where it is.
 */
#include "engine/sdk/vehicle/VehicleCamera.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/sdk/vehicle/CarController.h"

namespace engine {

ENGINE_REGISTER(VehicleCamera, "VehicleCamera") {
    r.Field("target", &VehicleCamera::target);
    r.Field("cameraTransform", &VehicleCamera::cameraTransform);
    r.Field("distance", &VehicleCamera::distance);
    r.Field("height", &VehicleCamera::height);
    r.Field("lookAtHeight", &VehicleCamera::lookAtHeight);
    r.Field("followSharpness", &VehicleCamera::followSharpness);
    r.Handler("SetTarget", &VehicleCamera::SetTarget);
    r.Handler("Activate", &VehicleCamera::Activate);
    r.Handler("Deactivate", &VehicleCamera::Deactivate);
}

void VehicleCamera::SetTarget(CarController* car) {
    target = car;
    // While inactive nothing moves; OnEnable snaps to the new target later.
    if (isActiveAndEnabled()) Snap();
}

Transform& VehicleCamera::Camera() const {
    Transform* t = cameraTransform.get();
    return t ? *t : *transform();
}

// Uses only the car's heading in the ground plane, so pitch and roll do not swing the camera. For
// a car at the origin facing +z the defaults give position (0, 2.2, -6) and look-at point (0, 1,
// 0).
bool VehicleCamera::Desired(Vector3& position, Vector3& lookAt) const {
    const CarController* car = target.get();
    if (!car) return false;
    const Transform& t = *car->transform();
    Vector3 back = t.forward();
    back.y = 0.0f;
    // A car on its nose or tail has no heading in the ground plane; keep looking along the camera.
    if (back.sqrMagnitude() < 1e-6f) back = Camera().forward();
    back.y = 0.0f;
    // If the camera also points straight up or down, the world's forward axis is used, so a zero
    // vector is never normalized.
    back = back.sqrMagnitude() < 1e-6f ? Vector3::forward() : back.normalized();
    position = t.position() - back * distance + Vector3::up() * height;
    lookAt = t.position() + Vector3::up() * lookAtHeight;
    return true;
}

void VehicleCamera::Snap() {
    Vector3 position, lookAt;
    if (!Desired(position, lookAt)) return;
    Transform& camera = Camera();
    camera.SetPosition(position);
    camera.LookAt(lookAt);
}

void VehicleCamera::OnEnable() {
    Snap();
}

void VehicleCamera::LateUpdate() {
    Vector3 position, lookAt;
    if (!Desired(position, lookAt)) return;
    Transform& camera = Camera();
    // The exponential makes the approach independent of frame rate: sharpness 6 at 1/60 s covers
    // about 9.5% of the gap. Negative values count as 0.
    const float blend = 1.0f - std::exp(-std::max(followSharpness, 0.0f) * Time::deltaTime());
    camera.SetPosition(Vector3::Lerp(camera.position(), position, blend));
    camera.LookAt(lookAt);
}

}  // namespace engine
