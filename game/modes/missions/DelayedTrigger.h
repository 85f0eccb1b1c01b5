#pragma once
// Fires once `delay` seconds of game time have passed since its initialisation. The wait is a routine of
// this component, so deactivating the trigger's object before then cancels it for good.

#include "engine/core/Routine.h"
#include "game/modes/missions/MyTrigger.h"

namespace MyMissions {

class DelayedTrigger : public MyTrigger {
    ENGINE_CLASS(DelayedTrigger, MyTrigger)

  public:
    float delay = 0;  // content, seconds

  protected:
    void Init() override;

  private:
    engine::Routine ActivateLater();
};

}  // namespace MyMissions
