/*
 * Registers the abstract weapon; it has no fields to load.
 */
#include "game/player/kit/WeaponBehaviour.h"

ENGINE_REGISTER(Vellorin::Skelvane::WeaponBehaviour, "Vellorin.Skelvane.WeaponBehaviour") {}
