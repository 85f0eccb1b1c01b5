/*
 * Hands each sent event to the listeners of one static event. A null event is logged and reaches
 * nobody, while a null payload is passed on.
 */
#include "game/core/events/EventManager.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

engine::Event<EventInfo*, engine::Object*> EventManager::GlobalSendEvent;

ENGINE_ON_TEST_RESET() {
    EventManager::GlobalSendEvent.Clear();
}

void EventManager::SendEvent(EventInfo* eventInfo, engine::Object* payload) {
    if (!eventInfo) {
        engine::Debug::LogError("EventManager.SendEvent was given no event; nothing was sent");
        return;
    }
    GlobalSendEvent.Invoke(eventInfo, payload);
}
