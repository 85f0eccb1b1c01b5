// The lifecycle in one place: creation, activation, Start, destruction and the per-frame lists.
#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {
namespace {

using LA = LifecycleAccess;

CallbackList& ListFor(int phase) {
    World& w = World::Get();
    return phase == 0 ? w.updates : phase == 1 ? w.fixedUpdates : w.lateUpdates;
}

// The phase number is both the bit in the class's callbacks and the choice of list: 0 Update, 1
// FixedUpdate, 2 LateUpdate. A class with callbacks 5 joins the first and the third.
void AddToLists(Component* c) {
    const ClassInfo& cls = c->GetClass();
    for (int phase = 0; phase < 3; ++phase)
        if (cls.callbacks & (1u << phase)) ListFor(phase).Add(c, cls.executionOrder);
}

void RemoveFromLists(Component* c) {
    const ClassInfo& cls = c->GetClass();
    for (int phase = 0; phase < 3; ++phase)
        if (cls.callbacks & (1u << phase)) ListFor(phase).Remove(c, cls.executionOrder);
}

void Enable(Component* c) {
    LA::live(c) = true;
    Guard(c, "OnEnable", [&] { c->OnEnable(); });
    // OnEnable may itself have disabled or destroyed the component; it must then not be queued or
    // listed.
    if (!c->IsAlive() || !LA::live(c)) return;
    // The first enabling waits for Start, and RunPendingStarts adds it to the lists afterwards. A
    // component that has already started goes straight back in.
    if (!LA::started(c))
        World::Get().pendingStart.emplace_back(c);
    else
        AddToLists(c);
}

void Disable(Component* c) {
    // Cleared before the callback, so a nested DisableComponent from OnDisable does nothing
    // instead of recursing.
    LA::live(c) = false;
    RemoveFromLists(c);
    Guard(c, "OnDisable", [&] { c->OnDisable(); });
}

void StopRoutinesOf(GameObject* go) {
    for (auto& c : LA::components(go))
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) RoutineScheduler::Get().StopOwner(b);
}

// Leaves the object with no parent and in no roots list. The scene handle is not changed, so the
// caller has to attach it somewhere again.
void RemoveFromParentOrScene(GameObject* go) {
    Transform* t = go->transform();
    if (Transform* p = LA::parent(t)) {
        auto& siblings = LA::children(p);
        std::erase(siblings, t);
        LA::parent(t) = nullptr;
    } else if (SceneRecord* s = FindSceneRecord(LA::sceneHandle(go))) {
        std::erase(s->roots, t);
    }
}

}  // namespace

void CallbackList::Add(Component* c, int order) {
    // Appending during a pass could reallocate the bucket, or insert a new one, under the loop.
    // The component is parked until FlushPending.
    if (iterating_) {
        pendingAdds_.emplace_back(c, order);
        LA::listSlot(c, phase_) = -2;  // pending
        return;
    }
    Bucket& b = BucketFor(order);
    LA::listSlot(c, phase_) = int(b.items.size());
    b.items.push_back(c);
}

// The slot holds the component's state in this list: -2 is parked, 0 or more is its index in the
// bucket, -1 is not listed. Removing an unlisted component therefore does nothing.
void CallbackList::Remove(Component* c, int order) {
    int& slot = LA::listSlot(c, phase_);
    if (slot == -2) {
        std::erase_if(pendingAdds_, [c](const auto& p) { return p.first == c; });
    } else if (slot >= 0) {
        Bucket& b = BucketFor(order);
        if (size_t(slot) < b.items.size() && b.items[size_t(slot)] == c) {
            // Leaving a null keeps every other component's slot valid, even in the middle of a
            // pass. With 8 entries, 4 holes are tolerated and the fifth triggers compaction.
            b.items[size_t(slot)] = nullptr;
            ++b.holes;
            // Compacting walks the bucket, so it waits until holes are half of it (or the next pass).
            if (!iterating_ && b.holes * 2 > b.items.size()) Compact(b);
        }
    }
    slot = -1;
}

size_t CallbackList::size() const {
    size_t n = 0;
    for (const auto& b : buckets_) n += b.items.size() - b.holes;
    return n + pendingAdds_.size();
}

// Buckets stay sorted by ascending order, with one per distinct value. Inserting one can move the
// others, so a returned reference must not be kept across another call.
CallbackList::Bucket& CallbackList::BucketFor(int order) {
    auto it = std::lower_bound(buckets_.begin(), buckets_.end(), order,
                               [](const Bucket& b, int o) { return b.order < o; });
    if (it == buckets_.end() || it->order != order) it = buckets_.insert(it, Bucket{order, {}, 0});
    return *it;
}

// Slides the survivors down without reordering them and rewrites their slots: [A, null, B] becomes
// [A, B], and B's slot goes from 2 to 1.
void CallbackList::Compact(Bucket& b) {
    size_t out = 0;
    for (size_t i = 0; i < b.items.size(); ++i) {
        Component* c = b.items[i];
        if (!c) continue;
        LA::listSlot(c, phase_) = int(out);
        b.items[out++] = c;
    }
    b.items.resize(out);
    b.holes = 0;
}

// Call it only when no pass is running, otherwise Add would park every entry again. The entries
// are moved out first because Add may write to the same vector.
void CallbackList::FlushPending() {
    if (pendingAdds_.empty()) return;
    auto adds = std::move(pendingAdds_);
    pendingAdds_.clear();
    for (auto& [c, order] : adds) Add(c, order);
}

GameObject* CreateObject(std::string name, Transform* parent, int sceneHandle, bool isTemplate) {
    World& w = World::Get();
    std::unique_ptr<GameObject> owned(LA::NewGameObject());
    GameObject* go = owned.get();
    go->SetName(std::move(name));
    LA::isTemplate(go) = isTemplate;
    // Taken before the push, so it equals the object's position in the store; DestroyNow uses it
    // to remove the object without searching.
    LA::storeIndex(go) = w.objects.size();
    w.objects.push_back(std::move(owned));
    // The transform is created first and so is component 0, which ReplaceTransform relies on.
    auto* t = static_cast<Transform*>(AddComponentRaw(go, Transform::StaticClass()));
    LA::transform(go) = t;
    // Under a parent the scene comes from the parent and the sceneHandle argument is ignored. Only
    // parentless objects are entered in a scene's roots.
    if (parent) {
        LA::sceneHandle(go) = LA::sceneHandle(parent->gameObject());
        LA::parent(t) = parent;
        LA::children(parent).push_back(t);
    } else {
        LA::sceneHandle(go) = sceneHandle;
        if (SceneRecord* s = FindSceneRecord(sceneHandle)) s->roots.push_back(t);
    }
    return go;
}

Component* AddComponentRaw(GameObject* go, const ClassInfo& cls) {
    std::unique_ptr<Object> obj = cls.factory();
    auto* c = static_cast<Component*>(obj.release());
    LA::SetGameObject(c, go);
    // The object takes ownership here of the pointer released above.
    LA::components(go).emplace_back(c);
    LA::IndexInstance(c);
    return c;
}

Transform* ReplaceTransform(GameObject* go, const ClassInfo& transformClass) {
    Transform* old = go->transform();
    if (&old->GetClass() == &transformClass) return old;
    auto& comps = LA::components(go);
    std::unique_ptr<Object> made = transformClass.factory();
    auto* t = static_cast<Transform*>(made.release());
    LA::SetGameObject(t, go);
    t->SetLocalPosition(old->localPosition());
    t->SetLocalRotation(old->localRotation());
    t->SetLocalScale(old->localScale());
    // Same place in the hierarchy: the parent's child list or the scene's roots, and the children.
    Transform* parent = LA::parent(old);
    LA::parent(t) = parent;
    std::vector<Transform*>* siblings = parent ? &LA::children(parent) : nullptr;
    if (!siblings)
        if (SceneRecord* s = FindSceneRecord(LA::sceneHandle(go))) siblings = &s->roots;
    // Replacing in place keeps the sibling order.
    if (siblings) std::replace(siblings->begin(), siblings->end(), old, t);
    LA::children(t) = std::move(LA::children(old));
    for (Transform* c : LA::children(t)) LA::parent(c) = t;
    LA::IndexInstance(t);
    // The old transform must leave the index and lose its handle before the reset of component 0
    // below deletes it.
    LA::UnindexInstance(old);
    LA::Invalidate(old);
    LA::transform(go) = t;
    comps[0].reset(t);
    return t;
}

void ApplyActivation(GameObject* root) {
    std::vector<GameObject*> objects;
    root->CollectHierarchy(objects, true);
    // Callbacks can destroy objects further down the list, so each one is held by Ref and looked
    // up again when its turn comes.
    std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
    for (const Ref<GameObject>& ref : refs) {
        GameObject* go = ref.get();
        if (!go) continue;
        // Read at each object's turn rather than up front, since an earlier callback may have
        // switched it again.
        bool want = go->activeInHierarchy();
        bool& applied = LA::activeApplied(go);
        if (want == applied) continue;
        // Recorded before any callback runs, so a nested ApplyActivation does not handle the same
        // change twice. If a callback flips it back, the loops below stop.
        applied = want;
        auto& comps = LA::components(go);
        if (want) {
            for (size_t i = 0; i < comps.size() && ref && applied; ++i) {
                Component* c = comps[i].get();
                if (LA::destroyed(c) || !c->IsAlive()) continue;
                Ref<Component> cref(c);
                // Awake runs once, on the first activation, even for a component that is disabled;
                // only OnEnable depends on the enabled flag.
                if (!LA::awakened(c)) {
                    LA::awakened(c) = true;
                    Guard(c, "Awake", [&] { c->Awake(); });
                }
                if (cref && ref && applied && LA::enabled(c) && !LA::live(c)) Enable(c);
            }
        } else {
            StopRoutinesOf(go);
            for (size_t i = 0; i < comps.size() && ref && !applied; ++i) {
                Component* c = comps[i].get();
                if (LA::live(c)) Disable(c);
            }
        }
    }
}

// Runs in separate passes over all targets, so callbacks in one object can still reach the others.
// The dying flag removes duplicates: if a parent and its child are both targets, the child is
// collected only once.
void DestroyNow(const std::vector<Object*>& targets) {
    World& w = World::Get();
    // Everything that goes, each once: whole hierarchies for objects, single components otherwise.
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    std::vector<GameObject*> hierarchy;
    for (Object* o : targets) {
        if (!o || !o->IsAlive()) continue;
        if (auto* go = dynamic_cast<GameObject*>(o)) {
            if (LA::dying(go)) continue;
            hierarchy.clear();
            go->CollectHierarchy(hierarchy, true);
            for (GameObject* member : hierarchy) {
                if (LA::dying(member)) continue;
                LA::dying(member) = true;
                objects.push_back(member);
                for (auto& c : LA::components(member))
                    if (!LA::dying(c.get())) {
                        LA::dying(c.get()) = true;
                        components.push_back(c.get());
                    }
            }
        } else if (auto* c = dynamic_cast<Component*>(o)) {
            if (dynamic_cast<Transform*>(c)) {
                Debug::LogError("A Transform cannot be destroyed on its own; destroy its game object instead ({})",
                                c->DebugPath());
                continue;
            }
            if (LA::dying(c)) continue;
            LA::dying(c) = true;
            components.push_back(c);
        }
    }
    if (components.empty() && objects.empty()) return;
    std::vector<Ref<Component>> refs(components.begin(), components.end());

    // 1. Disable: routines stop, OnDisable for every live component.
    for (GameObject* go : objects) {
        StopRoutinesOf(go);
        // Matches the coming OnDisable calls, so activation code sees these objects as already
        // switched off.
        LA::activeApplied(go) = false;
    }
    for (auto& r : refs)
        if (Component* c = r.get(); c && LA::live(c)) Disable(c);
    // Covers components destroyed on their own, which the object loop above does not reach, and
    // routines that an OnDisable has just started.
    for (auto& r : refs)
        if (auto* b = dynamic_cast<Behaviour*>(r.get())) RoutineScheduler::Get().StopOwner(b);

    // 2. OnDestroy for every awakened component; everything still exists meanwhile.
    for (auto& r : refs) {
        Component* c = r.get();
        if (!c || LA::destroyed(c)) continue;
        // Set before the callback and checked by ApplyActivation, which will not wake or enable
        // the component from here on.
        LA::destroyed(c) = true;
        // A component that never had Awake gets no OnDestroy either.
        if (LA::awakened(c)) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    }

    // 3. The handles die.
    for (auto& r : refs)
        if (Component* c = r.get()) {
            LA::UnindexInstance(c);
            LA::Invalidate(c);
        }
    for (GameObject* go : objects) LA::InvalidateObject(go);

    // 4. Memory is freed: lone components first, then whole objects, each hierarchy detached once.
    for (Component* c : components) {
        GameObject* go = c->gameObject();
        // Components of a dying object are freed along with it, so only those removed from a
        // surviving object are erased here.
        if (LA::dying(go)) continue;
        std::erase_if(LA::components(go), [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    std::vector<SceneRecord*> scenesWithDeadRoots;
    for (GameObject* go : objects) {
        Transform* p = LA::parent(go->transform());
        // Only the top of a destroyed hierarchy has a surviving parent. Objects below it need no
        // detaching because their parent goes too. This reads parent pointers, so it has to finish
        // before any object is freed.
        if (p && !LA::dying(p->gameObject())) {
            std::erase(LA::children(p), go->transform());
        } else if (!p) {
            SceneRecord* s = FindSceneRecord(LA::sceneHandle(go));
            if (s && std::find(scenesWithDeadRoots.begin(), scenesWithDeadRoots.end(), s) == scenesWithDeadRoots.end())
                scenesWithDeadRoots.push_back(s);
        }
    }
    // Each affected scene is swept once, however many of its roots are going.
    for (SceneRecord* s : scenesWithDeadRoots)
        std::erase_if(s->roots, [](Transform* t) { return LA::dying(t->gameObject()); });
    for (GameObject* go : objects) {
        size_t idx = LA::storeIndex(go);
        if (idx < w.objects.size() && w.objects[idx].get() == go) {
            // Swap with the last and pop: removing A from [A, B, C] leaves [C, B], and C's stored
            // index becomes 0. The order of the store is not kept.
            if (idx + 1 != w.objects.size()) {
                std::swap(w.objects[idx], w.objects.back());
                LA::storeIndex(w.objects[idx].get()) = idx;
            }
            w.objects.pop_back();
        }
    }
}

void DispatchUpdate() {
    // Each call has its own Guard, so one component that throws does not end the pass for the
    // rest.
    World::Get().updates.ForEach([](Component* c) { Guard(c, "Update", [c] { c->Update(); }); });
}
void DispatchFixedUpdate() {
    World::Get().fixedUpdates.ForEach([](Component* c) { Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
}
void DispatchLateUpdate() {
    World::Get().lateUpdates.ForEach([](Component* c) { Guard(c, "LateUpdate", [c] { c->LateUpdate(); }); });
}

void EnableComponent(Component* c) {
    if (!LA::awakened(c)) {
        LA::awakened(c) = true;
        Guard(c, "Awake", [&] { c->Awake(); });
    }
    // Checked after Awake, which may have disabled or destroyed the component.
    if (c->IsAlive() && !LA::live(c) && LA::enabled(c)) Enable(c);
}

void DisableComponent(Component* c) {
    if (LA::live(c)) Disable(c);
}

void RunPendingStarts() {
    World& w = World::Get();
    if (w.pendingStart.empty()) return;
    std::vector<Ref<Component>> batch;
    // Components enabled by a Start below land in the emptied queue and wait for the next call.
    batch.swap(w.pendingStart);
    for (const Ref<Component>& r : batch) {
        Component* c = r.get();
        // One disabled before its Start is dropped here and queued again when it is re-enabled. If
        // that leaves it in the batch twice, the started flag stops a second Start.
        if (!c || !LA::live(c) || LA::started(c)) continue;
        LA::started(c) = true;
        Guard(c, "Start", [&] { c->Start(); });
        // Entering the lists only now is what keeps Update from running before Start. A Start that
        // throws is logged, and the component is still added.
        if (r && LA::live(c)) AddToLists(c);
    }
}

void DispatchApplicationPause(bool paused) {
    // Collected before any callback runs, because callbacks may create or destroy objects and so
    // change the store being walked. Liveness is checked again just before each call.
    std::vector<Ref<Component>> live;
    for (auto& go : World::Get().objects)
        for (auto& c : LA::components(go.get()))
            if (LA::live(c.get())) live.emplace_back(c.get());
    for (auto& r : live)
        if (Component* c = r.get(); c && LA::live(c)) Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void DispatchApplicationFocus(bool focused) {
    // Works from a snapshot for the same reason as DispatchApplicationPause.
    std::vector<Ref<Component>> live;
    for (auto& go : World::Get().objects)
        for (auto& c : LA::components(go.get()))
            if (LA::live(c.get())) live.emplace_back(c.get());
    for (auto& r : live)
        if (Component* c = r.get(); c && LA::live(c)) Guard(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
}

void MoveToScene(GameObject* go, int sceneHandle) {
    // Must come before the handles change, since a root is found through its old scene's handle. A
    // child is cut from its parent and becomes a root.
    RemoveFromParentOrScene(go);
    std::vector<GameObject*> objects;
    go->CollectHierarchy(objects, true);
    for (GameObject* o : objects) LA::sceneHandle(o) = sceneHandle;
    if (SceneRecord* s = FindSceneRecord(sceneHandle)) s->roots.push_back(go->transform());
}

}  // namespace detail

void LifecycleAccess::IndexInstance(Component* c) {
    auto& cls = const_cast<ClassInfo&>(c->GetClass());
    // The position is stored on the component so that UnindexInstance can remove it without a
    // search.
    c->instanceIndex_ = int(cls.instances.size());
    cls.instances.push_back(c);
}

void LifecycleAccess::UnindexInstance(Component* c) {
    if (c->instanceIndex_ < 0) return;
    auto& list = const_cast<ClassInfo&>(c->GetClass()).instances;
    size_t i = size_t(c->instanceIndex_);
    if (i < list.size() && list[i] == c) {
        // The last instance fills the gap: removing A from [A, B, C] gives [C, B] with C at 0, so
        // the list is not in creation order. If c is itself the last, it is only popped.
        list[i] = list.back();
        list[i]->instanceIndex_ = int(i);
        list.pop_back();
    }
    // Marks the component as not indexed, which makes a second call return at once.
    c->instanceIndex_ = -1;
}

}  // namespace engine
