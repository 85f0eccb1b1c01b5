/*
 * Asks the kit's service locator for the game-mode service anew on each call and caches nothing,
 * so the answer is the character of that moment.
 */
#include "game/modes/missions/PlayerCharacterLookup.h"

#include "game/player/kit/IGameModeService.h"
#include "game/player/kit/ServiceLocator.h"

namespace MyMissions {

Vellorin::Skelvane::CharacterBehaviour* FindPlayerCharacter() {
    namespace sk = Vellorin::Skelvane;
    try {
        return sk::ServiceLocator::Current().Get<sk::IGameModeService>()->GetPlayerCharacter();
    } catch (const sk::InvalidOperationError&) {
        // A failed lookup becomes the no-character answer, so callers need one null test.
        return nullptr;
    }
}

}  // namespace MyMissions
