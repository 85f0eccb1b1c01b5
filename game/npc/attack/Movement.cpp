/*
 * Registers the abstract movement base; subclasses do the actual moving.
 */
#include "game/npc/attack/Movement.h"

ENGINE_REGISTER(MyNpc::Movement, "MyNpc.Movement") {}
