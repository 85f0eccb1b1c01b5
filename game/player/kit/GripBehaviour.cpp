/*
 * Registers the abstract grip, which has no fields of its own.
 */
#include "game/player/kit/GripBehaviour.h"

ENGINE_REGISTER(Vellorin::Skelvane::GripBehaviour, "Vellorin.Skelvane.GripBehaviour") {}
