/*
 * Gives the enum its name table, where DefaultTarget is 0.
 */
#include "game/screens/WorldMarkerType.h"

ENGINE_DEFINE_ENUM(WorldMarkerType, "WorldMarkerType", {{"DefaultTarget", 0}});
