/*
 * Registers the movement under its type name, with no content fields here.
 */
#include "game/npc/toilet/ToiletMovement.h"

ENGINE_REGISTER(ToiletMovement, "ToiletMovement") {}
