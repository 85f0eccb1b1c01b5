/*
 * Binds the picture, sound and hit points of a nextbot kind to their content keys.
 */
#include "game/npc/nextbot/NextbotInfo.h"

ENGINE_REGISTER(NextbotInfo, "NextbotInfo") {
    r.Field("_image", &NextbotInfo::_image);
    r.Field("_sound", &NextbotInfo::_sound);
    r.Field("_maxHp", &NextbotInfo::_maxHp);
}
