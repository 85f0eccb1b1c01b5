#pragma once
// An NPC that flees to a set point on cue: its navigation agent is switched on (levels often keep it off
// until then) and sent to the destination's current position.

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

class RunAwayAgent : public engine::Behaviour {
    ENGINE_CLASS(RunAwayAgent, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Transform> runAwayDestination;
    engine::EventList<> onRunAway;

    void RunAway();
};
