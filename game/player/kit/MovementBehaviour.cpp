/*
 * Registers the abstract movement type with the engine, listing no fields.
 */
#include "game/player/kit/MovementBehaviour.h"

ENGINE_REGISTER(Vellorin::Skelvane::MovementBehaviour, "Vellorin.Skelvane.MovementBehaviour") {}
