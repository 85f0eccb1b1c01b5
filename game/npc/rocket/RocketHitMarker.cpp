/*
 * Registers the marker without content fields; its position comes from code.
 */
#include "game/npc/rocket/RocketHitMarker.h"

ENGINE_REGISTER(RocketHitMarker, "RocketHitMarker") {}
