/*
 * Copies objects into a scene, finds live components by class in a repeatable order, and takes
 * requests to destroy objects or keep them across scenes. A copy is cloned, then placed, and only
 * then activated, so activation callbacks see its final position. Destroy merely queues in the
 * shared World; the end of the frame moves due delayed entries to the pending list and destroys
 * what is there, while DestroyImmediate skips both queues.
 */
#include "engine/core/Instantiate.h"

#include <algorithm>

#include "engine/core/Clone.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {

GameObject* InstantiateObject(GameObject* original, Transform* parent, bool worldPositionStays, const Vector3* position,
                              const Quaternion* rotation) {
    if (!original || !original->IsAlive()) throw MissingReferenceError("Instantiate was given a destroyed object");
    if (parent && parent->gameObject()->isTemplate()) {
        Debug::LogError("Cannot instantiate under a template object ({})", parent->DebugPath());
        parent = nullptr;
    }
    // The copy joins its parent's scene, or the active scene without a parent; the original's
    // scene plays no part.
    int scene = parent ? parent->gameObject()->scene().handle : ActiveSceneRecord().handle;
    Vector3 worldPos = original->transform()->position();
    Quaternion worldRot = original->transform()->rotation();
    GameObject* copy = CloneObject(original, parent, scene, false, true);
    Transform* t = copy->transform();
    // An explicit position wins over worldPositionStays, and rotation must then be non-null too.
    // With neither case, the copy keeps the pose that cloning gave it.
    if (position) {
        t->SetPosition(*position);
        t->SetRotation(*rotation);
    } else if (parent && worldPositionStays) {
        t->SetPosition(worldPos);
        t->SetRotation(worldRot);
    }
    ApplyActivation(copy);
    return copy;
}

std::vector<Component*> FindActiveOfClass(const ClassInfo& cls, bool firstOnly, bool includeInactive) {
    World& w = World::Get();
    std::vector<Component*> found;
    // Walks the class and its derived classes with an explicit stack. The order of discovery means
    // nothing to callers, hence the sort keys below.
    std::vector<const ClassInfo*> todo{&cls};
    while (!todo.empty()) {
        const ClassInfo* c = todo.back();
        todo.pop_back();
        for (Component* comp : c->instances) {
            GameObject* go = comp->gameObject();
            if (!comp->IsAlive() || go->isTemplate() || !go->IsAlive()) continue;
            if (!includeInactive && !go->activeInHierarchy()) continue;
            found.push_back(comp);
        }
        for (const ClassInfo* d : c->derived()) todo.push_back(d);
    }
    if (found.size() <= 1) return found;
    // Order: scene load order (survivors last), then hierarchy order, then component order.
    auto key = [&](Component* comp) {
        std::vector<int> k;
        GameObject* go = comp->gameObject();
        // A handle that matches no entry in w.scenes keeps this index, one past the last scene,
        // and so sorts after them.
        int sceneIndex = int(w.scenes.size());
        for (size_t i = 0; i < w.scenes.size(); ++i)
            if (w.scenes[i]->handle == go->scene().handle) sceneIndex = int(i);
        std::vector<int> path;
        // Collected from the object up to its root, then inserted reversed so that the root's
        // index is compared first.
        for (Transform* t = go->transform(); t; t = t->parent()) path.push_back(t->GetSiblingIndex());
        k.push_back(sceneIndex);
        k.insert(k.end(), path.rbegin(), path.rend());
        // For scene 0, root 2, child 1, component 3 the key is {0, 2, 1, -1, 3}. Its parent's key
        // starts {0, 2, -1}, and -1 is below any sibling index.
        k.push_back(-1);  // a parent comes before its children
        const auto& comps = go->components();
        for (size_t i = 0; i < comps.size(); ++i)
            if (comps[i].get() == comp) k.push_back(int(i));
        return k;
    };
    std::vector<std::pair<std::vector<int>, Component*>> keyed;
    keyed.reserve(found.size());
    // Keys are built once per component, as each one climbs the parents and scans the scenes.
    for (Component* c : found) keyed.emplace_back(key(c), c);
    if (firstOnly) {
        // At least two entries exist here, so the iterator is valid; one pass replaces a full
        // sort.
        auto it = std::min_element(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
        return {it->second};
    }
    std::sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    found.clear();
    for (auto& [k, c] : keyed) found.push_back(c);
    return found;
}

}  // namespace detail

void Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    detail::World& w = detail::World::Get();
    // The delay runs on scaled game time: 2 seconds requested at time 10 stores 12, and the object
    // goes at the end of the first frame whose time reaches 12. At time scale 0 it waits.
    if (delay > 0)
        w.delayedDestroy.push_back({Time::time() + delay, Ref<Object>(object)});
    else
        w.pendingDestroy.emplace_back(object);
}

void DestroyImmediate(Object* object) {
    // Destruction happens before this returns, so callers must not use the pointer afterwards.
    if (object && object->IsAlive()) detail::DestroyNow({object});
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || object->isTemplate()) return;
    if (object->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects ('{}' has a parent)", object->name());
        return;
    }
    detail::MoveToScene(object, -1);
}

}  // namespace engine
