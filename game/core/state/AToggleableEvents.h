#pragma once
// Forwards the state changes of a toggleable to designer-bound event lists.

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "game/core/state/AToggleable.h"

class AToggleableEvents : public engine::Behaviour {
    ENGINE_CLASS(AToggleableEvents, engine::Behaviour)

  public:
    engine::Ref<AToggleable> toggleable;
    engine::EventList<bool> onToggled;
    engine::EventList<> onToggledOn;
    engine::EventList<> onToggledOff;

    // Raises onToggled, then onToggledOn or onToggledOff.
    void HandleToggled(bool state);

  protected:
    void Awake() override;
};
