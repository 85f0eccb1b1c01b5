/*
 * Binds the kind's three values to their content names.
 */
#include "game/npc/toilet/ToiletInfo.h"

ENGINE_REGISTER(ToiletInfo, "ToiletInfo") {
    r.Field("_visualIndex", &ToiletInfo::_visualIndex);
    r.Field("_sound", &ToiletInfo::_sound);
    r.Field("_maxHp", &ToiletInfo::_maxHp);
}
