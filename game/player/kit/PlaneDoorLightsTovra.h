#pragma once
// Demo atmosphere: after `openDoorTimer` seconds the door light turns from red to green.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/RendererComponent.h"

namespace Vellorin::Skelvane::Legacy {

class PlaneDoorLightsTovra : public engine::Behaviour {
    ENGINE_CLASS(PlaneDoorLightsTovra, engine::Behaviour)

  public:
    // Content.
    float openDoorTimer = 1;
    engine::Ref<engine::RendererComponent> doorLight;
    engine::Ref<engine::MaterialAsset> greenEmission;
    engine::Ref<engine::Light> redLight;
    engine::Ref<engine::Light> greenLight;

  protected:
    void Start() override;

  private:
    engine::Routine OpenDoor();
};

}  // namespace Vellorin::Skelvane::Legacy
