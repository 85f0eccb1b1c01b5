/*
 * Searches the scenes only while the remembered reference is empty, so the cost falls on calls
 * made before a character exists or after it is gone.
 */
#include "game/player/kit/GameModeService.h"

#include "engine/core/Instantiate.h"
#include "game/player/kit/CharacterBehaviour.h"

namespace Vellorin::Skelvane {

CharacterBehaviour* GameModeService::GetPlayerCharacter() {
    if (CharacterBehaviour* cached = playerCharacter.get()) return cached;
    playerCharacter = engine::FindFirstObjectByType<CharacterBehaviour>();
    return playerCharacter.get();
}

}  // namespace Vellorin::Skelvane
