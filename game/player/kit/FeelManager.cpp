/*
 * Registers the manager and exposes its preset reference by name.
 */
#include "game/player/kit/FeelManager.h"

ENGINE_REGISTER(Vellorin::Skelvane::FeelManager, "Vellorin.Skelvane.FeelManager") {
    r.Field("preset", &Vellorin::Skelvane::FeelManager::preset);
}
