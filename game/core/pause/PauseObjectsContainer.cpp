/*
 * Keeps the list of registered pause objects, raises events as it changes, and counts the objects
 * by state. Adding an object also subscribes to its OnToggled, whose handler just sets a flag;
 * Update turns that flag into events, so many toggles in one frame cost listeners one refresh. The
 * counts are computed from the list on each call, with nothing cached.
 */
#include "game/core/pause/PauseObjectsContainer.h"

#include <algorithm>

#include "engine/core/StaticReset.h"

engine::Ref<PauseObjectsContainer> PauseObjectsContainer::Instance;

ENGINE_REGISTER(PauseObjectsContainer, "PauseObjectsContainer") {}

ENGINE_ON_TEST_RESET() {
    PauseObjectsContainer::Instance.reset();
}

void PauseObjectsContainer::Awake() {
    // The latest container to wake replaces any earlier one.
    Instance = this;
}

bool PauseObjectsContainer::Contains(const PauseObject* pauseObject) const {
    // The cast only serves to build a Ref to compare with; the object is not changed.
    engine::Ref<PauseObject> key(const_cast<PauseObject*>(pauseObject));
    return std::find(_pauseObjects.begin(), _pauseObjects.end(), key) != _pauseObjects.end();
}

void PauseObjectsContainer::AddPauseObject(PauseObject* pauseObject) {
    if (!pauseObject || Contains(pauseObject)) return;
    // Listed and subscribed before the events go out, so a listener that sets the object's start
    // state has that toggle noticed, and the counts it reads already include the object.
    _pauseObjects.emplace_back(pauseObject);
    pauseObject->OnToggled.Add(this, &PauseObjectsContainer::HandlePauseObjectToggled);
    OnAddedObject.Invoke(pauseObject);
    OnUpdated.Invoke();
}

void PauseObjectsContainer::RemovePauseObject(PauseObject* pauseObject) {
    // Removing an unknown object raises no events, so a repeated removal is harmless.
    if (!pauseObject || !Contains(pauseObject)) return;
    std::erase(_pauseObjects, engine::Ref<PauseObject>(pauseObject));
    pauseObject->OnToggled.Remove(this, &PauseObjectsContainer::HandlePauseObjectToggled);
    OnRemovedObject.Invoke(pauseObject);
    OnUpdated.Invoke();
}

void PauseObjectsContainer::HandlePauseObjectToggled(bool) {
    _anyPauseObjectUpdatedThisFrame = true;
}

void PauseObjectsContainer::Update() {
    if (_anyPauseObjectUpdatedThisFrame) {
        OnAnyPauseObjectUpdated.Invoke();
        OnUpdated.Invoke();
    }
    _anyPauseObjectUpdatedThisFrame = false;
}

namespace {
// References whose object is gone are skipped, so a count can be lower than the size of the list.
template <class Pred>
int CountWhere(const std::vector<engine::Ref<PauseObject>>& objects, Pred pred) {
    int n = 0;
    for (const auto& ref : objects)
        if (const PauseObject* p = ref.get(); p && pred(*p)) ++n;
    return n;
}
}  // namespace

int PauseObjectsContainer::GetAllPauseObjectsCount() const {
    return CountWhere(_pauseObjects, [](const PauseObject&) { return true; });
}

int PauseObjectsContainer::GetPausedCount() const {
    return CountWhere(_pauseObjects, [](const PauseObject& p) { return p.IsDisabled(); });
}

int PauseObjectsContainer::GetUnPausedCount() const {
    return CountWhere(_pauseObjects, [](const PauseObject& p) { return p.IsEnabled(); });
}

int PauseObjectsContainer::GetPausedByCount(const engine::Component* client) const {
    return CountWhere(_pauseObjects, [client](const PauseObject& p) {
        return p.IsDisabled() && p.GetIsDisabledByClient(client);
    });
}

// With A running, B paused only by `client` and C paused only by another client, this gives 2 (A
// and B), while GetPausedCount gives 2 (B and C) and GetPausedByCount gives 1 (B).
int PauseObjectsContainer::GetAllPauseObjectsCountIncludePausedIfByClient(
    const engine::Component* client) const {
    return CountWhere(_pauseObjects, [client](const PauseObject& p) {
        return p.IsEnabled() || p.GetIsDisabledByClient(client);
    });
}
