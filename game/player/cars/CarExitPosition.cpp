/*
 * Answers whether a player would fit at an exit spot right now by asking physics for overlaps with
 * an upright capsule.
 */
#include "game/player/cars/CarExitPosition.h"

#include "engine/physics/Physics.h"
#include "engine/physics/QueryTriggerInteraction.h"

ENGINE_REGISTER(CarExitPosition, "CarExitPosition") {
    r.Field("exitPosition", &CarExitPosition::exitPosition);
    r.Field("spaceCapsuleHeight", &CarExitPosition::spaceCapsuleHeight);
    r.Field("spaceCapsuleRadius", &CarExitPosition::spaceCapsuleRadius);
    r.Field("checkLayers", &CarExitPosition::checkLayers);
}

engine::Transform* CarExitPosition::Spot() {
    // An empty reference is filled with the object's own transform on first use and kept for later
    // calls.
    if (!exitPosition) exitPosition = transform();
    return exitPosition.get();
}

engine::Vector3 CarExitPosition::GetExitPosition() {
    return Spot()->position();
}

bool CarExitPosition::IsFreeNow() {
    const engine::Vector3 bottom = GetExitPosition();
    // A spot at y = 2 with the default height of 1.8 passes end points at y = 2 and y = 3.8.
    const engine::Vector3 top = bottom + engine::Vector3::up() * spaceCapsuleHeight;
    return !engine::Physics::CheckCapsule(bottom, top, spaceCapsuleRadius, checkLayers);
}
