#pragma once
// A ground probe: a sphere swept from an origin along a direction, seeing only the given layers and
// never triggers. The NPC grab targets use it to tell when a dropped NPC has landed.

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class MyPhysicsRaycaster : public engine::Behaviour {
    ENGINE_CLASS(MyPhysicsRaycaster, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Transform> _rayOrigin;
    engine::LayerMask _layerMask;
    float _maxDistance = 1;

    // Whether a sphere of `radius` swept over _maxDistance along `direction` hits anything.
    bool RaycastSphere(engine::Vector3 direction, float radius) const;
};
