/*
 * Registers the marker without fields; its mere presence is tested.
 */
#include "game/player/wand/CantSpawnOnSurface.h"

ENGINE_REGISTER(CantSpawnOnSurface, "CantSpawnOnSurface") {}
