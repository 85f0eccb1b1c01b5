/*
 * Answers a yes-or-no question with one sphere cast and drops the hit details. Without an origin
 * it logs an error and reports no hit, so a caller waiting for ground keeps waiting.
 */
#include "game/player/wand/MyPhysicsRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"

ENGINE_REGISTER(MyPhysicsRaycaster, "MyPhysicsRaycaster") {
    r.Field("_rayOrigin", &MyPhysicsRaycaster::_rayOrigin);
    r.Field("_layerMask", &MyPhysicsRaycaster::_layerMask);
    r.Field("_maxDistance", &MyPhysicsRaycaster::_maxDistance);
}

bool MyPhysicsRaycaster::RaycastSphere(engine::Vector3 direction, float radius) const {
    if (!_rayOrigin) {
        engine::Debug::LogError("MyPhysicsRaycaster '{}': no ray origin", gameObject()->name());
        return false;
    }
    // A direction of almost no length becomes the zero vector instead of being divided by its tiny
    // length.
    const engine::Vector3 dir = direction.magnitude() > 0.00001f ? direction.normalized() : engine::Vector3{};
    engine::RaycastHit hit;
    return engine::Physics::SphereCast(_rayOrigin->position(), radius, dir, hit, _maxDistance, _layerMask,
                                       engine::QueryTriggerInteraction::Ignore);
}
