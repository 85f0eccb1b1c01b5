/*
 * Registers the abstract inventory, which has no fields of its own.
 */
#include "game/player/kit/InventoryBehaviour.h"

ENGINE_REGISTER(Vellorin::Skelvane::InventoryBehaviour, "Vellorin.Skelvane.InventoryBehaviour") {}
