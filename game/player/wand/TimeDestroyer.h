#pragma once
// Makes a wand-spawned prop disappear some time after it was last let go: every release starts the
// countdown anew and every grab stops it. A prop never grabbed never disappears through this.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/player/wand/WandMe.h"

class TimeDestroyer : public engine::Behaviour {
    ENGINE_CLASS(TimeDestroyer, engine::Behaviour)

  public:
    // Content.
    float timeToDestroy = 20;  // seconds of game time
    engine::Ref<WandMe> wandMe;

    // Starts the countdown (a pending one starts over), then the prop's object is destroyed.
    void StartDestroyTimer();
    void StopDestroyTimer();

  protected:
    void Start() override;

  private:
    engine::Routine DestroyAfterDelay();
    void OnGrab(bool grabbed);

    engine::RoutineHandle _destroyRoutine;
};
