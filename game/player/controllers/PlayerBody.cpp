/*
 * Holds the steps for wiring, moving and replacing the player's bodies as free functions without
 * state of their own. The caller owns the references, and SpawnDeathBody updates the one passed to
 * it so that at most one death body is tracked.
 */
#include "game/player/controllers/PlayerBody.h"

#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "game/core/combat/DamageHandler.h"

namespace PlayerBody {

void AttachCharacter(engine::GameObject* character, HealthController* health,
                     SimpleFollowTarget* followTarget, CombatTarget* combatTarget) {
    if (!character) {
        engine::Debug::LogError("The player has no first-person character to set up");
        return;
    }
    DamageHandler* damageHandler = character->GetComponent<DamageHandler>();
    // Without a damage handler the character still gets followed and detached; only the health and
    // combat target links are left out.
    if (damageHandler)
        damageHandler->SetCustomHealthController(health);
    else
        engine::Debug::LogError("The player's character '{}' has no DamageHandler", character->name());
    if (followTarget) followTarget->SetTarget(character->transform());
    character->transform()->SetParent(nullptr, true);
    if (combatTarget && damageHandler) combatTarget->SetCustomDamageHandler(damageHandler);
}

void MoveCharacter(engine::GameObject* character, engine::CharacterController* controller,
                   engine::Vector3 position) {
    if (!character) return;
    // Remembering the state keeps a controller that was already off from being switched on by the
    // move.
    const bool wasEnabled = controller && controller->enabled();
    if (wasEnabled) controller->SetEnabled(false);
    character->transform()->SetPosition(position);
    if (wasEnabled) controller->SetEnabled(true);
}

RagdollController* SpawnDeathBody(engine::Ref<RagdollController>& current, RagdollController* prefab,
                                  engine::Transform* parent, float force) {
    if (RagdollController* previous = current.get()) engine::Destroy(previous->gameObject());
    // Cleared before the template check, so a failed spawn leaves no reference to the destroyed
    // body.
    current.reset();
    if (!prefab) {
        engine::Debug::LogError("The player has no death body template");
        return nullptr;
    }
    RagdollController* body = engine::Instantiate(prefab, parent, false);
    current = body;
    const engine::Vector3 v = engine::Random::onUnitSphere();
    body->EnableRagdoll(true);
    // Only a downward y is flipped, so the push keeps its strength: (0.6, -0.8, 0) with force 10
    // becomes (6, 8, 0).
    body->AddForce(engine::Vector3(v.x * force, std::abs(v.y) * force, v.z * force));
    return body;
}

}  // namespace PlayerBody
