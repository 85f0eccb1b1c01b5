#pragma once
// The service that finds the player character for kit components.

#include "game/player/kit/IGameService.h"

namespace Vellorin::Skelvane {

class CharacterBehaviour;

class IGameModeService : public IGameService {
  public:
    // The player character of the loaded scenes; null when there is none.
    virtual CharacterBehaviour* GetPlayerCharacter() = 0;
};

}  // namespace Vellorin::Skelvane
