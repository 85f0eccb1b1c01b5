/*
 * Polls the movement input each frame and calls Activate while it is non-zero; IsDisposable limits
 * this to one activation until Reset.
 */
#include "game/modes/missions/MovementTrigger.h"

#include "game/modes/missions/PlayerCharacterLookup.h"

namespace MyMissions {

ENGINE_REGISTER(MovementTrigger, "MyMissions.MovementTrigger") {}

void MovementTrigger::Init() {
    _playerCharacter = FindPlayerCharacter();
}

void MovementTrigger::Update() {
    Vellorin::Skelvane::CharacterBehaviour* character = _playerCharacter.get();
    if (character && character->GetInputMovement().magnitude() > 0) Activate();
}

}  // namespace MyMissions
