/*
 * Registers the names that boss reports write for each event.
 */
#include "game/services/analytics/BossEventType.h"

ENGINE_DEFINE_ENUM(BossEventType, "BossEventType", {{"Released", 0}, {"Killed", 1}})
