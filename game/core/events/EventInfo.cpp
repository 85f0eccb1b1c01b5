/*
 * Binds the event's identifier text to its content name.
 */
#include "game/core/events/EventInfo.h"

ENGINE_REGISTER(EventInfo, "EventInfo") {
    r.Field("_id", &EventInfo::_id);
}
