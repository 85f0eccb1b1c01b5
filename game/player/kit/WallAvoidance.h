#pragma once
// Probes for a wall right in front of the player's camera, so the weapon can be lowered instead of
// clipping into it.

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"

namespace Vellorin::Skelvane {

class WallAvoidance : public engine::Behaviour {
    ENGINE_CLASS(WallAvoidance, engine::Behaviour)

  public:
    engine::Ref<engine::Transform> playerCamera;
    float distance = 1.0f;  // metres
    float radius = 0.5f;    // metres
    engine::LayerMask layerMask;

    bool HasWall() const { return hasWall; }

  protected:
    void Update() override;

  private:
    bool hasWall = false;
};

}  // namespace Vellorin::Skelvane
