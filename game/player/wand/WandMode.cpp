/*
 * Ties each mode's text name to its number; names and numbers here must match the enum.
 */
#include "game/player/wand/WandMode.h"

ENGINE_DEFINE_ENUM(WandMode, "WandMode",
                   {{"Teleport", 0}, {"Upscale", 1}, {"Downscale", 2}, {"Explosion", 3}});
