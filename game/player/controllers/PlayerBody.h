#pragma once
// What the player controllers share about the first-person character they own and the body left behind
// on death: wiring the character to the player's health and combat target, moving it safely, and
// replacing the death body.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "game/core/SimpleFollowTarget.h"
#include "game/core/combat/CombatTarget.h"
#include "game/core/combat/HealthController.h"
#include "game/npc/ragdoll/RagdollController.h"

namespace PlayerBody {

// Hits on the character land on the player's health, the player object follows the character (which
// leaves its parent), and NPCs aim their hits at the character. Whatever is missing is logged and skipped.
void AttachCharacter(engine::GameObject* character, HealthController* health,
                     SimpleFollowTarget* followTarget, CombatTarget* combatTarget);

// Moves the character with its capsule controller switched off, so the move is a teleport.
void MoveCharacter(engine::GameObject* character, engine::CharacterController* controller,
                   engine::Vector3 position);

// Destroys the previous body, then creates `prefab` under `parent` with the template's local placement,
// switches it to ragdoll and pushes it with `force` in a random direction that never points down. Returns
// the new body; null (the previous one still destroyed) without a template.
RagdollController* SpawnDeathBody(engine::Ref<RagdollController>& current, RagdollController* prefab,
                                  engine::Transform* parent, float force);

}  // namespace PlayerBody
