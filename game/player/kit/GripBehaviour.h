#pragma once
// The abstract weapon grip: only a picture for the heads-up display. `Grip` is its one concrete class.

#include "engine/core/Behaviour.h"

namespace engine {
class Sprite;
}

namespace Vellorin::Skelvane {

class GripBehaviour : public engine::Behaviour {
    ENGINE_CLASS(GripBehaviour, engine::Behaviour)

  public:
    virtual engine::Sprite* GetSprite() = 0;
};

}  // namespace Vellorin::Skelvane
