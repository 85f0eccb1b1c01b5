#pragma once
// Internal: the engine's bookkeeping of objects, scenes and per-frame lists. Game code never includes it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::detail {

struct SceneRecord {
    int handle = 0;
    std::string name;
    bool loaded = false;
    std::vector<Transform*> roots;
};

// Components that take one per-frame callback, grouped by execution order. Removal leaves a hole that is
// compacted after the next pass, so adding and removing never walk the list; components added during a
// pass wait for the next one.
class CallbackList {
public:
    explicit CallbackList(int phase) : phase_(phase) {}
    void Add(Component* c, int order);
    void Remove(Component* c, int order);
    template <class F>
    void ForEach(F&& f);
    size_t size() const;
    void Clear() { buckets_.clear(); }

private:
    struct Bucket {
        int order;
        std::vector<Component*> items;
        size_t holes = 0;
    };
    Bucket& BucketFor(int order);
    void Compact(Bucket& b);
    int phase_;
    std::vector<Bucket> buckets_;
    std::vector<std::pair<Component*, int>> pendingAdds_;  // added during a pass
    bool iterating_ = false;
    void FlushPending();
};

struct DelayedDestroy {
    double time;
    Ref<Object> object;
};

struct World {
    std::vector<std::unique_ptr<GameObject>> objects;  // every game object: scenes, templates, survivors
    std::vector<std::unique_ptr<SceneRecord>> scenes;  // loaded (or loading) scenes in load order
    SceneRecord survivors;                             // objects marked to survive scene loads
    int activeScene = 0;
    int nextSceneHandle = 1;

    CallbackList updates{0}, fixedUpdates{1}, lateUpdates{2};
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<Object>> pendingDestroy;
    std::vector<DelayedDestroy> delayedDestroy;

    struct System {
        int order;
        std::shared_ptr<EngineSystem> system;
    };
    std::vector<System> systems;

    static World& Get();
};

SceneRecord* FindSceneRecord(int handle);
// The scene that receives objects created without a parent; made on demand when none is loaded.
SceneRecord& ActiveSceneRecord();

template <class F>
void CallbackList::ForEach(F&& f) {
    iterating_ = true;
    // Sizes are fixed up front: components added during the pass run from the next frame on.
    size_t count = buckets_.size();
    size_t sizes[64];
    std::vector<size_t> bigSizes;
    size_t* s = count <= 64 ? sizes : (bigSizes.resize(count), bigSizes.data());
    for (size_t b = 0; b < count; ++b) s[b] = buckets_[b].items.size();
    // While iterating, adds wait in pendingAdds_ and removals only null their slot, so the item arrays
    // neither move nor shrink under the loop.
    for (size_t b = 0; b < count; ++b) {
        Component* const* items = buckets_[b].items.data();
        const size_t n = s[b];
        for (size_t i = 0; i < n; ++i)
            if (Component* c = items[i]) f(c);
    }
    iterating_ = false;
    for (auto& b : buckets_)
        if (b.holes) Compact(b);
    FlushPending();
}

}  // namespace engine::detail
