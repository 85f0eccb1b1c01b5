/*
 * Registers the attack under its own name, with no content fields of its own.
 */
#include "game/npc/nextbot/NextbotAttack.h"

ENGINE_REGISTER(NextbotAttack, "NextbotAttack") {}
