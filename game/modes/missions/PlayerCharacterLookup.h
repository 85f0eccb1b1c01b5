#pragma once
// The player character as the kit's game-mode service reports it, for the triggers that watch the
// player's input.

#include "game/player/kit/CharacterBehaviour.h"

namespace MyMissions {

// The kit's player character; null when there is none or the kit has no game-mode service (which the
// kit's locator reports itself).
Vellorin::Skelvane::CharacterBehaviour* FindPlayerCharacter();

}  // namespace MyMissions
