#pragma once
// The level's registry of pause objects, with counts and change events for the screen's pause buttons.
// State changes of registered objects are batched: one OnAnyPauseObjectUpdated and one OnUpdated per frame
// at most; additions and removals raise OnUpdated at once.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/core/pause/PauseObject.h"

class PauseObjectsContainer : public engine::Behaviour {
    ENGINE_CLASS(PauseObjectsContainer, engine::Behaviour)

  public:
    static engine::Ref<PauseObjectsContainer> Instance;

    engine::Event<> OnUpdated;
    engine::Event<PauseObject*> OnAddedObject;
    engine::Event<PauseObject*> OnRemovedObject;
    engine::Event<> OnAnyPauseObjectUpdated;

    void AddPauseObject(PauseObject* pauseObject);
    void RemovePauseObject(PauseObject* pauseObject);

    int GetAllPauseObjectsCount() const;
    int GetPausedCount() const;
    int GetUnPausedCount() const;
    // Paused, and paused by `client` among others.
    int GetPausedByCount(const engine::Component* client) const;
    // Running, or paused by `client` among others: the objects that client could have running.
    int GetAllPauseObjectsCountIncludePausedIfByClient(const engine::Component* client) const;
    const std::vector<engine::Ref<PauseObject>>& GetPauseObjects() const { return _pauseObjects; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void HandlePauseObjectToggled(bool isEnabled);
    bool Contains(const PauseObject* pauseObject) const;

    std::vector<engine::Ref<PauseObject>> _pauseObjects;
    bool _anyPauseObjectUpdatedThisFrame = false;
};
