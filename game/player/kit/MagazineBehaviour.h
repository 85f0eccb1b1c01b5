#pragma once
// The abstract weapon magazine: its capacity and its picture. `Magazine` is its one concrete class.

#include "engine/core/Behaviour.h"

namespace engine {
class Sprite;
}

namespace Vellorin::Skelvane {

class MagazineBehaviour : public engine::Behaviour {
    ENGINE_CLASS(MagazineBehaviour, engine::Behaviour)

  public:
    virtual int GetAmmunitionTotal() = 0;
    virtual engine::Sprite* GetSprite() = 0;
};

}  // namespace Vellorin::Skelvane
