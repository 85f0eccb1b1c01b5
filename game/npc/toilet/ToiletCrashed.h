#pragma once
// The wreck of a toilet: on its first frame its loose parts fly apart from its centre, and five seconds of
// game time later the wreck is gone. Made by a dying toilet and by the toilet view of the kit NPCs.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class ToiletCrashed : public engine::Behaviour {
    ENGINE_CLASS(ToiletCrashed, engine::Behaviour)

  public:
    static constexpr float kLifetime = 5;  // seconds of game time from the first frame

    // Content.
    std::vector<engine::Ref<engine::Rigidbody>> partsRb;
    float explostionForce = 500;
    float explosionRadius = 10;

  protected:
    void Start() override;
};
