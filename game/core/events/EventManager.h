#pragma once
// The global broadcast of game events: every enabled EventReceiver of every loaded scene hears each send.

#include "engine/core/Event.h"
#include "game/core/events/EventInfo.h"

class EventManager {
  public:
    EventManager() = delete;

    // Raised with the event and its payload (null when none); synchronous.
    static engine::Event<EventInfo*, engine::Object*> GlobalSendEvent;

    static void SendEvent(EventInfo* eventInfo, engine::Object* payload);
    static void SendEvent(EventInfo* eventInfo) { SendEvent(eventInfo, nullptr); }
};
