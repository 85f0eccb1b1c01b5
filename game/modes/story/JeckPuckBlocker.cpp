/*
 * Moves a player character that enters the trigger to the position of a set transform.
 */
#include "game/modes/story/JeckPuckBlocker.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "game/player/kit/CharacterBehaviour.h"

ENGINE_REGISTER(JeckPuckBlocker, "JeckPuckBlocker") {
    r.Field("_teleportPositions", &JeckPuckBlocker::_teleportPositions);
}

void JeckPuckBlocker::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    // This test comes before the one for the return point, so a prop entering a blocker without a
    // return point logs no error.
    auto* character = other->GetComponent<Vellorin::Skelvane::CharacterBehaviour>();
    if (!character) return;
    if (!_teleportPositions) {
        engine::Debug::LogError("{}: _teleportPositions is not set; the player is not sent back",
                                DebugPath());
        return;
    }
    character->transform()->SetPosition(_teleportPositions->position());
}
