#pragma once
// Something that follows a combat target (a nextbot or toilet chasing it). A chaser announces its own
// end, so targets that cap their chasers can drop it: when its object is destroyed it raises
// OnDestroyEvent, then OnChaserDestroyEvent with itself.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class Chaser : public engine::Behaviour {
    ENGINE_CLASS(Chaser, engine::Behaviour)

  public:
    engine::Event<Chaser*> OnChaserDestroyEvent;
    engine::Event<> OnDestroyEvent;

  protected:
    Chaser() = default;

    void OnDestroy() override { RaiseEnd(); }
    // OnDestroyEvent, then OnChaserDestroyEvent with this chaser.
    void RaiseEnd();
};
