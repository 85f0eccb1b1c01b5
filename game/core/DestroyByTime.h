#pragma once
// A component some content objects carry; despite its name it does nothing (the objects are not destroyed).

#include "engine/core/Behaviour.h"

class DestroyByTime : public engine::Behaviour {
    ENGINE_CLASS(DestroyByTime, engine::Behaviour)
};
