#pragma once
// Finds the player character for kit components and remembers it until its object is gone.

#include "engine/core/Ref.h"
#include "game/player/kit/IGameModeService.h"

namespace Vellorin::Skelvane {

class GameModeService : public IGameModeService {
  public:
    // The remembered character while it exists; otherwise the first active CharacterBehaviour of the loaded
    // scenes (searched again on every call until one exists).
    CharacterBehaviour* GetPlayerCharacter() override;

  private:
    engine::Ref<CharacterBehaviour> playerCharacter;
};

}  // namespace Vellorin::Skelvane
