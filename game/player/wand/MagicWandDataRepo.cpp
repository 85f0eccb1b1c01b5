/*
 * Registers the data asset's fields under the names its content uses; it has no other logic.
 */
#include "game/player/wand/MagicWandDataRepo.h"

ENGINE_REGISTER(MagicWandDataRepo, "MagicWandDataRepo") {
    r.Field("_spawnSet", &MagicWandDataRepo::_spawnSet);
    r.Field("_alwaysUnlockedSpawnMe", &MagicWandDataRepo::_alwaysUnlockedSpawnMe);
    r.Field("_raycastLayerMask", &MagicWandDataRepo::_raycastLayerMask);
}
