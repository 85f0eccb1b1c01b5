/*
 * Passes Play and Stop on to two event lists bound in content; with IgnoreStop set, Stop returns
 * before invoking onStopEvent.
 */
#include "game/modes/missions/EventsAction.h"

namespace MyMissions {

ENGINE_REGISTER(EventsAction, "MyMissions.EventsAction") {
    r.Field("onPlayEvent", &EventsAction::onPlayEvent);
    r.Field("onStopEvent", &EventsAction::onStopEvent);
}

void EventsAction::Play() {
    onPlayEvent.Invoke();
}

void EventsAction::Stop() {
    if (IgnoreStop) return;
    onStopEvent.Invoke();
}

}  // namespace MyMissions
