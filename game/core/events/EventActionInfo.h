#pragma once
// One entry of a receiver: the event it answers and the handlers to run with the event's payload.

#include <string_view>

#include "engine/core/EventList.h"
#include "game/core/events/EventInfo.h"

struct EventActionInfo {
    ENGINE_RECORD(EventActionInfo)

    engine::Ref<EventInfo> _eventInfo;
    engine::EventList<engine::Object*> _action;

    // Ordinal equality of the entry's event identifier with `id`; an entry without an event matches nothing.
    bool CompareId(std::string_view id) const {
        const EventInfo* info = _eventInfo.get();
        return info && info->Id() == id;
    }
    void DoAction(engine::Object* payload) const { _action.Invoke(payload); }
};
