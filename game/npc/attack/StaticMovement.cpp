/*
 * Registers the movement without fields, since it has nothing to configure.
 */
#include "game/npc/attack/StaticMovement.h"

ENGINE_REGISTER(MyNpc::StaticMovement, "MyNpc.StaticMovement") {}
