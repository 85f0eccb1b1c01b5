#pragma once
// Sends a whole group of RunAwayAgents fleeing at once, in list order.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/modes/story/RunAwayAgent.h"

class MassRunAway : public engine::Behaviour {
    ENGINE_CLASS(MassRunAway, engine::Behaviour)

  public:
    // Content.
    std::vector<engine::Ref<RunAwayAgent>> agents;

    void RunAway();
};
