/*
 * Registers a marker without fields; CarKillCollider tests only for its presence.
 */
#include "game/player/cars/DontTakeCarDamage.h"

ENGINE_REGISTER(DontTakeCarDamage, "DontTakeCarDamage") {}
