#pragma once
// Marks an entry of the nextbot list in the content; it has no behaviour of its own.

#include "engine/core/Behaviour.h"

class NextbotButton : public engine::Behaviour {
    ENGINE_CLASS(NextbotButton, engine::Behaviour)
};
