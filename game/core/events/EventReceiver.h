#pragma once
// Runs the designer-bound handlers of its entries whose event matches a sent event. Hears events only
// while enabled.

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/events/EventActionInfo.h"

class EventReceiver : public engine::Behaviour {
    ENGINE_CLASS(EventReceiver, engine::Behaviour)

  public:
    std::vector<EventActionInfo> _actionInfos;

    // Every matching entry runs, in array order; all are selected before the first one runs.
    void HandleGlobalSendEvent(EventInfo* eventInfo, engine::Object* payload);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
