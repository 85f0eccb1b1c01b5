/*
 * Registers the abstract scope type, which has no fields of its own.
 */
#include "game/player/kit/ScopeBehaviour.h"

ENGINE_REGISTER(Vellorin::Skelvane::ScopeBehaviour, "Vellorin.Skelvane.ScopeBehaviour") {}
