#pragma once
// Sends its event through the EventManager; bound to buttons, animation events and other event lists.

#include "engine/core/Behaviour.h"
#include "game/core/events/EventInfo.h"

class EventSender : public engine::Behaviour {
    ENGINE_CLASS(EventSender, engine::Behaviour)

  public:
    engine::Ref<EventInfo> _eventInfo;

    void Send(engine::Object* payload);
    void Send();
};
