/*
 * Registers the abstract muzzle type with the engine, listing no fields.
 */
#include "game/player/kit/MuzzleBehaviour.h"

ENGINE_REGISTER(Vellorin::Skelvane::MuzzleBehaviour, "Vellorin.Skelvane.MuzzleBehaviour") {}
