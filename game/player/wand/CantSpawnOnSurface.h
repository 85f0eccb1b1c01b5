#pragma once
// Marks a level object the wand may not spawn on (its colliders refuse a spawn aimed at them).

#include "engine/core/Behaviour.h"

class CantSpawnOnSurface : public engine::Behaviour {
    ENGINE_CLASS(CantSpawnOnSurface, engine::Behaviour)
};
