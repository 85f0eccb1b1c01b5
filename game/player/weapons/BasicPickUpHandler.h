#pragma once
// Collects the pickups declared for it (jetpack fuel and the like) that enter its trigger volume.

#include "engine/core/Behaviour.h"

class BasicPickUpHandler : public engine::Behaviour {
    ENGINE_CLASS(BasicPickUpHandler, engine::Behaviour)

  protected:
    void OnTriggerEnter(engine::Collider* other) override;
};
