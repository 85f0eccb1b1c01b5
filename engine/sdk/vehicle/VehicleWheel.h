#pragma once
// One wheel of a car: a child object of the CarController's object, placed where the wheel's centre sits
// at rest. The car turns it into a suspension ray when it starts and afterwards moves the object with the
// wheel (suspension travel, steering and spin), so the wheel's model can hang under it.

#include "engine/core/Behaviour.h"

namespace engine {

class VehicleWheel : public Behaviour {
    ENGINE_CLASS(VehicleWheel, Behaviour)

  public:
    float radius = 0.35f;
    float suspensionRestLength = 0.3f;
    bool steered = false;  // turned by the steering
    bool driven = false;   // pushed by the engine
    bool braked = true;
};

}  // namespace engine
