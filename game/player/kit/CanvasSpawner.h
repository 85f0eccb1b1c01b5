#pragma once
// Creates the kit's heads-up canvas and its quality menu in the scene root when it is created, so a
// level only needs this one object to get the whole display.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Vellorin::Skelvane::Interface {

class CanvasSpawner : public engine::Behaviour {
    ENGINE_CLASS(CanvasSpawner, engine::Behaviour)

  public:
    engine::Ref<engine::GameObject> canvasPrefab;
    engine::Ref<engine::GameObject> qualitySettingsPrefab;

  protected:
    void Awake() override;
};

}  // namespace Vellorin::Skelvane::Interface
