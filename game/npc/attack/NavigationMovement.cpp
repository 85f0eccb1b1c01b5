/*
 * Translates movement orders into settings on the navigation agent, which is looked up on first
 * use. SetTarget may directly follow Stop or Disable, because it undoes both. The reach tests
 * measure a straight line from the NPC's transform and ignore the agent's path.
 */
#include "game/npc/attack/NavigationMovement.h"

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "game/core/combat/CombatTarget.h"

namespace MyNpc {

engine::NavMeshAgent* NavigationMovement::Navigation() {
    if (!_navigation) _navigation = gameObject()->GetComponent<engine::NavMeshAgent>();
    return _navigation.operator->();
}

void NavigationMovement::Warp(engine::Vector3 position) {
    Navigation()->Warp(position);
}

void NavigationMovement::SetTarget(engine::Vector3 target) {
    engine::NavMeshAgent* agent = Navigation();
    agent->SetEnabled(true);
    // Stop leaves this flag set, so without clearing it an agent braked by idle would get a
    // destination and still stand.
    agent->isStopped = false;
    agent->SetDestination(target);
}

void NavigationMovement::RotateTo(engine::Vector3 target) {
    engine::Transform* t = transform();
    engine::Vector3 direction = (target - t->position()).normalized();
    // Height is dropped after normalising, so the vector may be shorter than one, but its heading
    // holds: an offset of (3, 4, 0) becomes (0.6, 0.8, 0) and then (0.6, 0, 0).
    direction.y = 0;
    // Straight above or below there is no heading to take: keep the current one.
    if (direction.sqrMagnitude() == 0.0f) return;
    t->SetRotation(engine::Quaternion::LookRotation(direction));
}

void NavigationMovement::Stop() {
    engine::NavMeshAgent* agent = Navigation();
    if (agent->enabled()) agent->isStopped = true;
}

void NavigationMovement::Disable() {
    Navigation()->SetEnabled(false);
}

void NavigationMovement::EnableNavigation() {
    Navigation()->SetEnabled(true);
}

void NavigationMovement::SetSpeed(float speed) {
    Navigation()->speed = speed;
}

void NavigationMovement::SetStopDistance(float distance) {
    Navigation()->stoppingDistance = distance;
}

bool NavigationMovement::IsTargetReached(engine::Vector3 target, float maxDistance) {
    // Height counts towards the distance, and a target exactly at maxDistance is reached.
    return engine::Vector3::Distance(transform()->position(), target) <= maxDistance;
}

bool NavigationMovement::IsTargetReached(CombatTarget* target, float maxDistance) {
    // A missing or dead target is never reached, however close it lies.
    if (!target || !target->IsAlive()) return false;
    // With a reach of 1.5 and a body radius of 0.5, a target 2 away still counts.
    return IsTargetReached(target->Position(), maxDistance + target->GetRadius());
}

engine::Vector3 NavigationMovement::GetRandomPoint(float radius) {
    const engine::Vector2 disc = engine::Random::insideUnitCircle() * radius;
    const engine::Vector3 position = transform()->position();
    // The disc's y becomes the world's z: from (10, 2, 10), a disc offset of (3, -4) gives (13, 2,
    // 6).
    const engine::Vector3 point{position.x + disc.x, position.y, position.z + disc.y};
    engine::NavMeshHit hit;
    // The search spreads by radius again around the point, so the result can lie farther than
    // radius from the NPC. When it finds nothing, the raw point is returned, which need not be on
    // the mesh.
    if (engine::NavMesh::SamplePosition(point, hit, radius, 1)) return hit.position;
    return point;
}

bool NavigationMovement::CanReachCurrentTarget() {
    engine::NavMeshAgent* agent = Navigation();
    // Only a missing or invalid path answers false; any other path status counts as reachable.
    return agent->hasPath() && agent->pathStatus() != engine::NavMeshPathStatus::Invalid;
}

float NavigationMovement::GetMovingVelocity() {
    return Navigation()->velocity().magnitude();
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::NavigationMovement, "MyNpc.NavigationMovement") {}
