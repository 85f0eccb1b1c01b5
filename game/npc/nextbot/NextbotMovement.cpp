/*
 * Steers the NavMeshAgent on the same object. The commands reach it through Navigation, which
 * looks it up on first use and caches it, and they do nothing when there is none. SetTarget undoes
 * both Stop and Disable, so movement can resume after either.
 */
#include "game/npc/nextbot/NextbotMovement.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(NextbotMovement, "NextbotMovement") {}

engine::NavMeshAgent* NextbotMovement::Navigation() {
    if (!_navigation) {
        _navigation = GetComponent<engine::NavMeshAgent>();
        // The flag limits the error to one report, while the lookup is repeated on later calls and
        // still finds an agent added afterwards.
        if (!_navigation && !_reportedMissing) {
            _reportedMissing = true;
            engine::Debug::LogError("{}: NextbotMovement needs a NavMeshAgent beside it", DebugPath());
        }
    }
    return _navigation.get();
}

void NextbotMovement::Warp(engine::Vector3 position) {
    if (engine::NavMeshAgent* agent = Navigation()) agent->Warp(position);
}

void NextbotMovement::SetTarget(engine::Vector3 position) {
    engine::NavMeshAgent* agent = Navigation();
    if (!agent) return;
    // Disable may have left the agent off, so it is switched on before it is released and given a
    // destination.
    if (!agent->enabled()) agent->SetEnabled(true);
    agent->isStopped = false;
    agent->SetDestination(position);
}

void NextbotMovement::Stop() {
    if (engine::NavMeshAgent* agent = Navigation()) agent->isStopped = true;
}

void NextbotMovement::Disable() {
    if (engine::NavMeshAgent* agent = Navigation()) agent->SetEnabled(false);
}

void NextbotMovement::SetSpeed(float speed) {
    if (engine::NavMeshAgent* agent = Navigation()) agent->speed = speed;
}

bool NextbotMovement::IsTargetReached(engine::Vector3 target, float maxDistance) const {
    // The limit itself counts as reached: at maxDistance 2, a target exactly 2 away passes. Height
    // differences add to the distance.
    return engine::Vector3::Distance(transform()->position(), target) <= maxDistance;
}
