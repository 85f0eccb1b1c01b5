/*
 * Binds the catalog's categories and default item to their content names.
 */
#include "game/modes/sandbox/SpawnSetInfo.h"

ENGINE_REGISTER(SpawnSetInfo, "SpawnSetInfo") {
    r.Field("_categories", &SpawnSetInfo::_categories);
    r.Field("_defaultSpawnMe", &SpawnSetInfo::_defaultSpawnMe);
}
