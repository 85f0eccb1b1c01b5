/*
 * Registers the abstract laser class, which has no fields to expose.
 */
#include "game/player/kit/LaserBehaviour.h"

ENGINE_REGISTER(Vellorin::Skelvane::LaserBehaviour, "Vellorin.Skelvane.LaserBehaviour") {}
