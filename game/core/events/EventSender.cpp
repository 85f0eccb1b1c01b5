#include "game/core/events/EventSender.h"

#include "engine/log/Debug.h"
#include "game/core/events/EventManager.h"

ENGINE_REGISTER(EventSender, "EventSender") {
    r.Field("_eventInfo", &EventSender::_eventInfo);
    r.Handler("Send", static_cast<void (EventSender::*)()>(&EventSender::Send));
    // Handler names are unique per class, so the payload form is bound under its own name.
    r.Handler("SendWithPayload", static_cast<void (EventSender::*)(engine::Object*)>(&EventSender::Send));
}

void EventSender::Send(engine::Object* payload) {
    EventInfo* info = _eventInfo.get();
    if (!info) {
        engine::Debug::LogError("EventSender {} has no _eventInfo; nothing was sent", DebugPath());
        return;
    }
    EventManager::SendEvent(info, payload);
}

void EventSender::Send() {
    Send(nullptr);
}
