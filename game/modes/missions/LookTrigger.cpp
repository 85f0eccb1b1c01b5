/*
 * Polls the look input each frame and calls Activate while its magnitude is above zero, using the
 * character that Init found.
 */
#include "game/modes/missions/LookTrigger.h"

#include "game/modes/missions/PlayerCharacterLookup.h"

namespace MyMissions {

ENGINE_REGISTER(LookTrigger, "MyMissions.LookTrigger") {}

void LookTrigger::Init() {
    _playerCharacter = FindPlayerCharacter();
}

void LookTrigger::Update() {
    Vellorin::Skelvane::CharacterBehaviour* character = _playerCharacter.get();
    if (character && character->GetInputLook().magnitude() > 0) Activate();
}

}  // namespace MyMissions
