#pragma once
// A component some content objects carry; it does nothing.

#include "engine/core/Behaviour.h"

class NewBehaviourScript : public engine::Behaviour {
    ENGINE_CLASS(NewBehaviourScript, engine::Behaviour)
};
