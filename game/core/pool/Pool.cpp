/*
 * Lends out pooled objects and takes them back. Spawn takes the last free object or creates one
 * from the template, shows it, and gives it a callback that leads to Return, which hides it and
 * then stores or destroys it. The pool tracks only free objects: those in use are known to it
 * again once they come back.
 */
#include "game/core/pool/Pool.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(Pool, "Pool") {
    r.Field("_poolType", &Pool::_poolType);
    r.Field("_capacity", &Pool::_capacity);
    r.Field("_maxCapacity", &Pool::_maxCapacity);
    r.Field("_template", &Pool::_template);
}

void Pool::Awake() {
    // Clamped because a negative value cast to size_t would ask for an enormous reservation.
    _pool.reserve(size_t(std::max(_capacity, 0)));
    if (_maxCapacity <= 0)
        engine::Debug::LogError(
            "{}: _maxCapacity is {}, it must be above 0; every returned object is destroyed", DebugPath(),
            _maxCapacity);
}

IPoolObject* Pool::Spawn() {
    // Take has already shown the object when Init runs, so code reacting to Enable(true) cannot
    // count on the new callback yet.
    IPoolObject* poolObject = Take();
    if (!poolObject) return nullptr;
    // A Ref fits the callback's inline storage, so handing out a callback allocates nothing.
    poolObject->Init([pool = engine::Ref<Pool>(this)](IPoolObject* returned) {
        if (Pool* owner = pool.get())
            owner->Return(returned);
        else if (returned)
            returned->Destroy();  // its pool is gone: nothing can reuse it
    });
    return poolObject;
}

IPoolObject* Pool::Take() {
    IPoolObject* poolObject = nullptr;
    // Objects destroyed while free (by other code) are dropped here instead of being handed out.
    while (!poolObject && !_pool.empty()) {
        poolObject = _pool.back().get();
        _pool.pop_back();
    }
    if (!poolObject) poolObject = Create();
    if (poolObject) poolObject->Enable(true);
    return poolObject;
}

IPoolObject* Pool::Create() {
    engine::GameObject* original = _template.get();
    if (!original) {
        engine::Debug::LogError("{}: the pool has no object template", DebugPath());
        return nullptr;
    }
    engine::GameObject* created = engine::Instantiate(original);
    if (!created) return nullptr;
    engine::SceneManager::MoveGameObjectToScene(created, gameObject()->scene());
    auto* poolObject = created->GetComponent<IPoolObject>();
    if (!poolObject) {
        engine::Debug::LogError("{}: the template '{}' has no IPoolObject component on its root", DebugPath(),
                                original->name());
        // The copy is useless without the component, so it is destroyed here instead of being left
        // in the scene; the caller gets null.
        engine::Destroy(created);
    }
    return poolObject;
}

void Pool::Return(IPoolObject* poolObject) {
    engine::Ref<IPoolObject> returned(poolObject);
    if (!returned) return;
    // Dead entries go first so they don't use up room: with _maxCapacity 10 and 10 entries, 2 of
    // them dead, the size drops to 8 and the returned object is kept.
    std::erase_if(_pool, [](const engine::Ref<IPoolObject>& free) { return !free; });
    // A second return of the same object must not store it twice, or two callers could be lent it
    // at once.
    if (std::find(_pool.begin(), _pool.end(), returned) != _pool.end()) return;
    poolObject->Enable(false);
    // Compared as int, because against an unsigned size a negative _maxCapacity would turn into a
    // huge limit.
    if (int(_pool.size()) < _maxCapacity)
        _pool.push_back(returned);
    else
        poolObject->Destroy();
}
