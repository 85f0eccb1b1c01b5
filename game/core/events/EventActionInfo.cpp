/*
 * Binds an entry's event and handler list to content names.
 */
#include "game/core/events/EventActionInfo.h"

ENGINE_REGISTER_RECORD(EventActionInfo, "EventActionInfo") {
    r.Field("_eventInfo", &EventActionInfo::_eventInfo);
    r.Field("_action", &EventActionInfo::_action);
}
