/*
 * Records a point in Start and turns towards it in every Update.
 */
#include "game/core/FixedOrbitCamera.h"

#include "engine/core/Transform.h"

ENGINE_REGISTER(FixedOrbitCamera, "FixedOrbitCamera") {
    r.Field("_targetPosition", &FixedOrbitCamera::_targetPosition);
}

void FixedOrbitCamera::Start() {
    // Replaces whatever value the content gave.
    _targetPosition = transform()->position();
}

void FixedOrbitCamera::Update() {
    engine::Vector3 direction = _targetPosition - transform()->position();
    // Flattening keeps the object level: an offset of (-3, -4, -4) becomes (-3, 0, -4), normalized
    // to (-0.6, 0, -0.8).
    direction.y = 0;
    // Too close to tell a direction: the default orientation.
    if (direction.magnitude() <= 0.00001f) {
        transform()->SetRotation(engine::Quaternion::identity());
        return;
    }
    transform()->SetRotation(engine::Quaternion::LookRotation(direction.normalized()));
}
