/*
 * Sweeps a sphere from the camera along its forward direction on each update and stores whether it
 * hit something on the chosen layers; HasWall hands out the latest result.
 */
#include "game/player/kit/WallAvoidance.h"

#include "engine/physics/Physics.h"
#include "game/player/kit/Log.h"

namespace Vellorin::Skelvane {

void WallAvoidance::Update() {
    engine::Transform* camera = playerCamera.get();
    if (!camera) {
        Log::ReferenceError(this, gameObject());
        return;
    }
    engine::Vector3 direction = camera->forward();
    const float length = direction.magnitude();
    // A forward vector of almost no length becomes zero instead of being divided by a tiny number.
    direction = length < 0.00001f ? engine::Vector3{} : direction / length;
    engine::RaycastHit hit;
    hasWall = engine::Physics::SphereCast(camera->position(), radius, direction, hit, distance, layerMask);
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::WallAvoidance, "Vellorin.Skelvane.WallAvoidance") {
    using T = Vellorin::Skelvane::WallAvoidance;
    r.Field("playerCamera", &T::playerCamera);
    r.Field("distance", &T::distance);
    r.Field("radius", &T::radius);
    r.Field("layerMask", &T::layerMask);
}
