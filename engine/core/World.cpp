/*
 * Owns the engine-wide state: scene records, objects, update lists and systems. Scene code finds
 * records here by handle, and ActiveSceneRecord guarantees that there is a scene to use. The test
 * reset empties the world first, then lets systems and registered hooks clear their own state, and
 * sets the clock last.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TimeState.h"
#include "engine/core/Transform.h"

namespace engine {
namespace detail {

// Never destroyed, like the handle table: Engine::Shutdown empties it before exit.
World& World::Get() {
    static World* world = [] {
        auto* w = new World;
        w->survivors.handle = -1;
        w->survivors.name = "DontDestroyOnLoad";
        w->survivors.loaded = true;
        return w;
    }();
    return *world;
}

// -1 is the survivors record and 0 means no scene; other handles are searched for. A record may be
// returned before its scene has finished loading, so check loaded where that matters.
SceneRecord* FindSceneRecord(int handle) {
    World& w = World::Get();
    if (handle == -1) return &w.survivors;
    if (handle == 0) return nullptr;
    for (auto& s : w.scenes)
        if (s->handle == handle) return s.get();
    return nullptr;
}

// Falls back to the first loaded scene, then to a new "Untitled" one, and stores the choice as
// active. The reference stays good while more scenes are added, because the list holds pointers to
// records.
SceneRecord& ActiveSceneRecord() {
    World& w = World::Get();
    if (SceneRecord* s = FindSceneRecord(w.activeScene); s && s->loaded) return *s;
    for (auto& s : w.scenes)
        if (s->loaded) {
            w.activeScene = s->handle;
            return *s;
        }
    auto s = std::make_unique<SceneRecord>();
    s->handle = w.nextSceneHandle++;
    s->name = "Untitled";
    s->loaded = true;
    w.activeScene = s->handle;
    w.scenes.push_back(std::move(s));
    return *w.scenes.back();
}

namespace {
// A function-local static, because hooks register during static initialization, when a global
// vector in this file might not be constructed yet.
std::vector<void (*)()>& ResetHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}
}  // namespace

void ResetWorld() {
    World& w = World::Get();
    // Scene objects first, with their callbacks, then everything else (templates, survivors).
    std::vector<Object*> all;
    for (auto& s : w.scenes)
        for (Transform* t : s->roots) all.push_back(t->gameObject());
    for (Transform* t : w.survivors.roots) all.push_back(t->gameObject());
    DestroyNow(all);
    all.clear();
    // Only roots are collected, as destroying one takes its children along. This pass also catches
    // objects created by callbacks in the first.
    for (auto& go : w.objects)
        if (!go->transform()->parent()) all.push_back(go.get());
    DestroyNow(all);
    w.objects.clear();
    // nextSceneHandle is not reset, so a handle kept from before cannot match a later scene.
    w.scenes.clear();
    w.survivors.roots.clear();
    w.activeScene = 0;
    w.updates.Clear();
    w.fixedUpdates.Clear();
    w.lateUpdates.Clear();
    w.pendingStart.clear();
    w.pendingDestroy.clear();
    w.delayedDestroy.clear();
    RoutineScheduler::Get().Reset();
}

}  // namespace detail

// upper_bound puts a system after those of equal order: adding 10 to 0, 10, 20 places it between
// 10 and 20, so ties keep the order in which they were added.
void AddSystem(std::shared_ptr<EngineSystem> system, int order) {
    auto& systems = detail::World::Get().systems;
    auto it = std::upper_bound(systems.begin(), systems.end(), order,
                               [](int o, const detail::World::System& s) { return o < s.order; });
    systems.insert(it, detail::World::System{order, std::move(system)});
}

void RegisterStaticReset(void (*reset)()) { detail::ResetHooks().push_back(reset); }

// Systems stay registered across resets and are only told through OnReset.
void ResetEngineForTests() {
    detail::ResetWorld();
    for (auto& s : detail::World::Get().systems) s.system->OnReset();
    for (auto hook : detail::ResetHooks()) hook();
    // Every test starts with the same fixed frame of 1/60 s, whatever the one before it set.
    auto& t = detail::TimeStateRef();
    t = detail::TimeState{};
    t.fixedRealDelta = 1.0 / 60.0;
}

}  // namespace engine

// C linkage gives the function a plain symbol name that callers outside C++ can look up.
extern "C" void engine_reset_for_tests() { engine::ResetEngineForTests(); }
