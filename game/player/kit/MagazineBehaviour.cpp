/*
 * Registers the abstract magazine type, which has no fields of its own.
 */
#include "game/player/kit/MagazineBehaviour.h"

ENGINE_REGISTER(Vellorin::Skelvane::MagazineBehaviour, "Vellorin.Skelvane.MagazineBehaviour") {}
