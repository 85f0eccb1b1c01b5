#pragma once
// The abstract weapon laser: its picture, when it turns itself off, and the switch operations the laser
// toggle input calls. `Laser` is its one concrete class.

#include "engine/core/Behaviour.h"

namespace engine {
class Sprite;
}

namespace Vellorin::Skelvane {

class LaserBehaviour : public engine::Behaviour {
    ENGINE_CLASS(LaserBehaviour, engine::Behaviour)

  public:
    virtual engine::Sprite* GetSprite() = 0;
    virtual bool GetTurnOffWhileRunning() = 0;
    virtual bool GetTurnOffWhileAiming() = 0;
    // Flips the laser on or off (with its click sound).
    virtual void Toggle() = 0;
    // Shows or hides the beam as the laser's own on/off state says.
    virtual void Reapply() = 0;
    // Hides the beam without changing the on/off state.
    virtual void Hide() = 0;
};

}  // namespace Vellorin::Skelvane
