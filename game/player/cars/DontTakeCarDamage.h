#pragma once
// Marks an object that a car's kill volumes never hurt (the car's own parts, props that must survive).

#include "engine/core/Behaviour.h"

class DontTakeCarDamage : public engine::Behaviour {
    ENGINE_CLASS(DontTakeCarDamage, engine::Behaviour)
};
