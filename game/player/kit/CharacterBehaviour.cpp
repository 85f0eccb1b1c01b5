/*
 * Registers the abstract character base with no fields or handlers of its own.
 */
#include "game/player/kit/CharacterBehaviour.h"

ENGINE_REGISTER(Vellorin::Skelvane::CharacterBehaviour, "Vellorin.Skelvane.CharacterBehaviour") {}
