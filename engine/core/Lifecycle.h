#pragma once
// Internal: creating, activating and destroying objects, with the lifecycle callbacks in contract order.

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/log/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// The one class allowed to touch the private state of objects, components and transforms.
struct LifecycleAccess {
    static bool& awakened(Component* c) { return c->awakened_; }
    static bool& started(Component* c) { return c->started_; }
    static bool& live(Component* c) { return c->live_; }
    static bool& enabled(Component* c) { return c->enabled_; }
    static bool& destroyed(Component* c) { return c->destroyed_; }
    static bool& dying(Component* c) { return c->dying_; }
    static bool& dying(GameObject* go) { return go->dying_; }
    static int& listSlot(Component* c, int phase) { return c->listSlot_[phase]; }
    static void SetGameObject(Component* c, GameObject* go) { c->gameObject_ = go; }
    static void Invalidate(Object* o) { static_cast<Component*>(o)->Invalidate(); }
    static void InvalidateObject(GameObject* go) { go->Invalidate(); }
    static bool& activeApplied(GameObject* go) { return go->activeApplied_; }
    static bool& isTemplate(GameObject* go) { return go->template_; }
    static bool& activeSelf(GameObject* go) { return go->activeSelf_; }
    static int& layer(GameObject* go) { return go->layer_; }
    static std::string& tag(GameObject* go) { return go->tag_; }
    static int& sceneHandle(GameObject* go) { return go->sceneHandle_; }
    static size_t& storeIndex(GameObject* go) { return go->storeIndex_; }
    static Transform*& transform(GameObject* go) { return go->transform_; }
    static std::vector<std::unique_ptr<Component>>& components(GameObject* go) { return go->components_; }
    static GameObject* NewGameObject() { return new GameObject(); }
    static Transform*& parent(Transform* t) { return t->parent_; }
    static std::vector<Transform*>& children(Transform* t) { return t->children_; }
    static void IndexInstance(Component* c);
    static void UnindexInstance(Component* c);
};

namespace detail {

// A bare object with a Transform: no callbacks. `sceneHandle` 0 with isTemplate for template objects.
GameObject* CreateObject(std::string name, Transform* parent, int sceneHandle, bool isTemplate);
// A bare component: no callbacks.
Component* AddComponentRaw(GameObject* go, const ClassInfo& cls);
// Swaps the object's Transform for an instance of a Transform subclass (a UI RectTransform), keeping its
// place in the hierarchy and its local placement. The old transform never ran, so nothing is called.
Transform* ReplaceTransform(GameObject* go, const ClassInfo& transformClass);
// Runs Awake/OnEnable or OnDisable for every object below `root` whose activation changed.
void ApplyActivation(GameObject* root);
// Destroys objects and components together: every OnDisable, then every OnDestroy, then the handles
// die, then memory is freed.
void DestroyNow(const std::vector<Object*>& objects);
void RunPendingStarts();
// Calls Update / FixedUpdate / LateUpdate on every component in that list (the frame loop's dispatch).
void DispatchUpdate();
void DispatchFixedUpdate();
void DispatchLateUpdate();
// OnEnable/OnDisable of one component whose object is active.
void EnableComponent(Component* c);
void DisableComponent(Component* c);
void DispatchApplicationPause(bool paused);
void DispatchApplicationFocus(bool focused);
// Moves a root object (and its subtree) into another scene.
void MoveToScene(GameObject* go, int sceneHandle);
// Forgets everything (tests).
void ResetWorld();

// Calls f(), logging any exception with the component's path; the step ends, the game goes on.
template <class F>
void Guard(const Component* c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError("{} of {} failed: {}", what, c ? c->DebugPath() : std::string("?"), e.what());
    } catch (...) {
        Debug::LogError("{} of {} failed with an unknown exception", what, c ? c->DebugPath() : std::string("?"));
    }
}

}  // namespace detail
}  // namespace engine
