/*
 * Queues scene loads and unloads and carries them out later, and answers questions about the
 * scenes in the world. LoadSceneAsync and UnloadSceneAsync only add an entry to SceneOps;
 * ProcessPendingOperations takes the entries from earlier frames, changes the scene list in
 * detail::World, raises the matching event and then completes the operation. A Scene is just a
 * handle, so its methods look the record up on each call and cope with one that has gone. Positive
 * handles are ordinary scenes; the code here refuses to unload or activate anything else.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// Sits in the engine namespace, not the unnamed one, because SceneOperation names it as a friend
// so that Finish can write its private fields.
struct SceneOps {
    enum class Kind { Load, Unload };
    // A load uses name and mode and leaves handle at 0; an unload uses handle and leaves the name
    // blank.
    struct Pending {
        Kind kind;
        std::string name;
        LoadSceneMode mode;
        int handle;
        // The frame of the request; the entry waits until the frame count has moved past it.
        int64_t frame;
        std::shared_ptr<SceneOperation> op;
    };
    std::vector<Pending> pending;

    static SceneOps& Get() {
        static SceneOps ops;
        return ops;
    }
    // The result is stored before Complete, so whoever is told of the completion can already read
    // scene() and failed().
    static void Finish(SceneOperation& op, Scene scene, bool failed) {
        op.scene_ = scene;
        op.failed_ = failed;
        op.Complete();
    }
};

namespace {

// Destroys a scene's objects and drops its record. A handle of 0 or below does nothing, which
// keeps the survivors record (-1) from being unloaded. The rounds are capped at eight so that
// objects which keep creating others as they die cannot hold the loop forever.
void UnloadNow(int handle) {
    detail::World& w = detail::World::Get();
    detail::SceneRecord* rec = detail::FindSceneRecord(handle);
    if (!rec || handle <= 0) return;
    // Objects created while the scene goes are caught by the next round.
    for (int round = 0; round < 8 && !rec->roots.empty(); ++round) {
        // Copied first, because destroying objects changes rec->roots.
        std::vector<Object*> roots;
        for (Transform* t : rec->roots) roots.push_back(t->gameObject());
        detail::DestroyNow(roots);
    }
    rec->loaded = false;
    auto it = std::find_if(w.scenes.begin(), w.scenes.end(), [&](auto& s) { return s->handle == handle; });
    // Taken out of the list before the erase, so the record itself lives until the function
    // returns.
    std::unique_ptr<detail::SceneRecord> gone = std::move(*it);
    w.scenes.erase(it);
    // If the active scene went, the first one left takes over, or 0 for none.
    if (w.activeScene == handle) w.activeScene = w.scenes.empty() ? 0 : w.scenes.front()->handle;
}

}  // namespace

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneOperation>();
    // The name is copied because the caller's string_view may not outlive the wait. Existence is
    // checked here only for the log; the lookup that decides the outcome happens when the entry
    // runs.
    SceneOps::Get().pending.push_back({SceneOps::Kind::Load, std::string(name), mode, 0, Time::frameCount(), op});
    if (!Exists(name)) Debug::LogError("Scene '{}' cannot be loaded: the content has no scene of that name", name);
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    auto op = std::make_shared<SceneOperation>();
    SceneOps::Get().pending.push_back({SceneOps::Kind::Unload, "", LoadSceneMode::Additive, scene.handle,
                                       Time::frameCount(), op});
    return op;
}

// The name is resolved now, not when the entry runs. A scene that is still waiting to load is not
// found, so the request carries handle 0 and ends as failed.
std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

void SceneManager::ProcessPendingOperations() {
    auto& ops = SceneOps::Get().pending;
    if (ops.empty()) return;
    int64_t now = Time::frameCount();
    // Due entries are moved to their own list before any runs, so event listeners and Awake code
    // can request more scenes without disturbing this loop. A request made in frame 10 stays
    // queued for the rest of frame 10 and is taken in frame 11.
    std::vector<SceneOps::Pending> ready;
    std::erase_if(ops, [&](SceneOps::Pending& p) {
        if (p.frame >= now) return false;
        ready.push_back(std::move(p));
        return true;
    });
    detail::World& w = detail::World::Get();
    for (auto& p : ready) {
        if (p.kind == SceneOps::Kind::Unload) {
            detail::SceneRecord* rec = detail::FindSceneRecord(p.handle);
            if (!rec || p.handle <= 0) {
                Debug::LogWarning("Unloading a scene that is not loaded");
                SceneOps::Finish(*p.op, Scene{p.handle}, true);
                continue;
            }
            UnloadNow(p.handle);
            // The record is already gone here, so listeners get a handle whose IsValid() is false.
            sceneUnloaded().Invoke(Scene{p.handle});
            SceneOps::Finish(*p.op, Scene{p.handle}, false);
            continue;
        }
        // Looked up before anything is unloaded, so a Single load of an unknown scene leaves the
        // current ones in place.
        const SceneSource* source = ContentDatabase::FindScene(p.name);
        if (!source) {
            SceneOps::Finish(*p.op, Scene{}, true);
            continue;
        }
        if (p.mode == LoadSceneMode::Single) {
            // Handles are copied since UnloadNow erases from w.scenes. The survivors record is not
            // in that list, so its objects stay.
            std::vector<int> handles;
            for (auto& s : w.scenes) handles.push_back(s->handle);
            for (int h : handles) {
                UnloadNow(h);
                sceneUnloaded().Invoke(Scene{h});
            }
        }
        auto rec = std::make_unique<detail::SceneRecord>();
        rec->handle = w.nextSceneHandle++;
        rec->name = source->name;
        int handle = rec->handle;
        // Listed before the build, as BuildScene receives only the handle.
        w.scenes.push_back(std::move(rec));
        ContentErrors errors;
        ContentDatabase::BuildScene(*source, handle, errors);
        for (const ContentError& e : errors) Debug::LogError("{}", e.ToString());
        detail::SceneRecord* built = detail::FindSceneRecord(handle);
        // Set after the build; GetSceneByName, SetActiveScene and ActiveSceneRecord accept only
        // records with this flag.
        built->loaded = true;
        // An additive load becomes active only when the active handle matches no record, for
        // example when it is 0.
        if (p.mode == LoadSceneMode::Single || !detail::FindSceneRecord(w.activeScene)) w.activeScene = handle;
        // Every object exists with its references resolved; now they wake, in hierarchy order.
        std::vector<Ref<GameObject>> roots;
        // Held as Refs and copied up front, because waking one root may destroy or move another.
        for (Transform* t : built->roots) roots.emplace_back(t->gameObject());
        for (auto& r : roots)
            if (GameObject* go = r.get()) detail::ApplyActivation(go);
        sceneLoaded().Invoke(Scene{handle}, p.mode);
        SceneOps::Finish(*p.op, Scene{handle}, false);
    }
}

// Not a pure query: with no loaded scene, ActiveSceneRecord creates one and makes it active.
Scene SceneManager::GetActiveScene() { return Scene{detail::ActiveSceneRecord().handle}; }

bool SceneManager::SetActiveScene(Scene scene) {
    detail::SceneRecord* rec = detail::FindSceneRecord(scene.handle);
    if (!rec || !rec->loaded || scene.handle <= 0) return false;
    detail::World::Get().activeScene = scene.handle;
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : detail::World::Get().scenes)
        if (s->loaded && s->name == name) return Scene{s->handle};
    return Scene{};
}

// Counts records in the list, including one still being built, but not the survivors.
int SceneManager::sceneCount() { return int(detail::World::Get().scenes.size()); }

Scene SceneManager::GetSceneAt(int index) {
    auto& scenes = detail::World::Get().scenes;
    if (index < 0 || index >= int(scenes.size())) return Scene{};
    return Scene{scenes[size_t(index)]->handle};
}

bool SceneManager::Exists(std::string_view name) { return ContentDatabase::HasScene(name); }

Scene SceneManager::CreateScene(std::string name) {
    detail::World& w = detail::World::Get();
    auto rec = std::make_unique<detail::SceneRecord>();
    rec->handle = w.nextSceneHandle++;
    rec->name = std::move(name);
    rec->loaded = true;
    int handle = rec->handle;
    w.scenes.push_back(std::move(rec));
    if (!detail::FindSceneRecord(w.activeScene)) w.activeScene = handle;
    return Scene{handle};
}

// Only a root can be moved, since a child belongs to its parent's scene; anything else is ignored
// without a log.
void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) {
    if (!object || object->transform()->parent() || !scene.isLoaded()) return;
    detail::MoveToScene(object, scene.handle);
    detail::ApplyActivation(object);
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    static Event<Scene, LoadSceneMode> e;
    return e;
}
Event<Scene>& SceneManager::sceneUnloaded() {
    static Event<Scene> e;
    return e;
}

bool Scene::IsValid() const { return detail::FindSceneRecord(handle) != nullptr; }
bool Scene::isLoaded() const {
    auto* r = detail::FindSceneRecord(handle);
    return r && r->loaded;
}
// The reference points into the record, so copy the name if it must outlast the scene.
const std::string& Scene::name() const {
    static const std::string none;
    auto* r = detail::FindSceneRecord(handle);
    return r ? r->name : none;
}
int Scene::rootCount() const {
    auto* r = detail::FindSceneRecord(handle);
    return r ? int(r->roots.size()) : 0;
}
// Returns a copy, so the caller can destroy or move objects while going through it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (auto* r = detail::FindSceneRecord(handle))
        for (Transform* t : r->roots) out.push_back(t->gameObject());
    return out;
}

}  // namespace engine

// Operations dropped here never complete.
ENGINE_ON_TEST_RESET() {
    engine::SceneOps::Get().pending.clear();
    engine::SceneManager::sceneLoaded().Clear();
    engine::SceneManager::sceneUnloaded().Clear();
}
