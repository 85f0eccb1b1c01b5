#pragma once
// The mark on the ground where a rocket will land.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class RocketHitMarker : public engine::Behaviour {
    ENGINE_CLASS(RocketHitMarker, engine::Behaviour)

  public:
    void SetMarkerPosition(engine::Vector3 position) { transform()->SetPosition(position); }
};
