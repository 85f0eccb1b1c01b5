/*
 * Registers the attack under its type name, with no content fields here.
 */
#include "game/npc/toilet/ToiletAttack.h"

ENGINE_REGISTER(ToiletAttack, "ToiletAttack") {}
