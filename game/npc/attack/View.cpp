/*
 * Registers the abstract base of the views, which has no fields.
 */
#include "game/npc/attack/View.h"

ENGINE_REGISTER(MyNpc::View, "MyNpc.View") {}
