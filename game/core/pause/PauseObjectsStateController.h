#pragma once
// Pauses and unpauses the level's pause objects as one more voting client, and decides whether newly
// registered objects start paused. Unpausing withdraws only this controller's vote: an object that another
// client also keeps paused stays paused.

#include "engine/core/Behaviour.h"
#include "game/core/pause/PauseObjectsContainer.h"

class PauseObjectsStateController : public engine::Behaviour {
    ENGINE_CLASS(PauseObjectsStateController, engine::Behaviour)

  public:
    static engine::Ref<PauseObjectsStateController> Instance;

    // Content.
    engine::Ref<PauseObjectsContainer> pauseObjectsContainer;
    bool pauseNewPauseObjects = false;

    void PauseTarget(PauseObject* pauseObject);
    void UnPauseTarget(PauseObject* pauseObject);
    void SetPausedTarget(PauseObject* pauseObject, bool pausedState);
    void PauseAll();
    void UnPauseAll();
    void UnPausePaused();
    int GetPausedByControllerCount() const;

  protected:
    void Awake() override;

  private:
    void HandleAddedObject(PauseObject* pauseObject);
    template <class F>
    void ForEachListed(F&& f);
};
