/*
 * Binds the content fields; the boss component runs no logic of its own.
 */
#include "game/npc/boss/Boss.h"

ENGINE_REGISTER(Boss, "Boss") {
    r.Field("bossName", &Boss::bossName);
    r.Field("healthController", &Boss::healthController);
    r.Field("bossPause", &Boss::bossPause);
}
