/*
 * Sends a navigation agent to a fixed destination and then raises onRunAway.
 */
#include "game/modes/story/RunAwayAgent.h"

#include "engine/log/Debug.h"

ENGINE_REGISTER(RunAwayAgent, "RunAwayAgent") {
    r.Field("navMeshAgent", &RunAwayAgent::navMeshAgent);
    r.Field("runAwayDestination", &RunAwayAgent::runAwayDestination);
    r.Field("onRunAway", &RunAwayAgent::onRunAway);
    r.Handler("RunAway", &RunAwayAgent::RunAway);
}

void RunAwayAgent::RunAway() {
    if (!navMeshAgent || !runAwayDestination) {
        // When both references are missing, the message names only navMeshAgent.
        engine::Debug::LogError("{}: {} is not set; the agent cannot run away", DebugPath(),
                                !navMeshAgent ? "navMeshAgent" : "runAwayDestination");
        return;
    }
    // The agent is switched on before it is given a destination, as it may have been off until
    // now.
    navMeshAgent->SetEnabled(true);
    if (!navMeshAgent->SetDestination(runAwayDestination->position()))
        engine::Debug::LogWarning("{}: no path towards {}; the agent stays where it is", DebugPath(),
                                  runAwayDestination->DebugPath());
    // Raised even when no path was found; only a missing reference prevents it.
    onRunAway.Invoke();
}
