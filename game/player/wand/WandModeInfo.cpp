/*
 * Registers the mode and icon by name so that asset data can fill them.
 */
#include "game/player/wand/WandModeInfo.h"

ENGINE_REGISTER(WandModeInfo, "WandModeInfo") {
    r.Field("_mode", &WandModeInfo::_mode);
    r.Field("_icon", &WandModeInfo::_icon);
}
