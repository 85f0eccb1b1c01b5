/*
 * Passes one RunAway call on to each agent present in the list.
 */
#include "game/modes/story/MassRunAway.h"

#include "engine/log/Debug.h"

ENGINE_REGISTER(MassRunAway, "MassRunAway") {
    r.Field("agents", &MassRunAway::agents);
    r.Handler("RunAway", &MassRunAway::RunAway);
}

void MassRunAway::RunAway() {
    // A copy: a fleeing agent's event may change the list.
    const std::vector<engine::Ref<RunAwayAgent>> group = agents;
    // The loop counts by index so that the error can name the empty entry; a gap does not stop the
    // rest.
    for (size_t i = 0; i < group.size(); ++i) {
        if (group[i])
            group[i]->RunAway();
        else
            engine::Debug::LogError("{}: agents[{}] is missing; the others still run", DebugPath(), i);
    }
}
