#include "game/npc/rocket/LookInMovingDirection.h"

#include "engine/math/Quaternion.h"

ENGINE_REGISTER(LookInMovingDirection, "LookInMovingDirection") {
    r.Field("target", &LookInMovingDirection::target);
}

void LookInMovingDirection::Update() {
    if (!target) return;
    const engine::Vector3 position = target->position();
    const engine::Vector3 moved = position - _previousPosition;
    // Standing still gives no direction to face: the rotation is kept.
    if (moved.sqrMagnitude() > 1e-12f) target->SetRotation(engine::Quaternion::LookRotation(moved));
    _previousPosition = position;
}
