#pragma once
// A generic pool that hands its instances out in a ring: each call returns the instance at the front and
// puts it at the back. Instances are never taken out; the caller reuses whatever the instance was doing.

#include <string>
#include <vector>

#include "game/core/pool/PoolBase.h"

template <class T>
class QueuePool : public PoolBase<T> {
    ENGINE_CLASS(QueuePool, PoolBase<T>)

  public:
    // The next instance of the ring, or nullptr (logged) while the pool has none yet.
    T* GetNextObject();

  protected:
    void OnInitializeCollections() override;
    void OnObjectAddedToPool(T* poolObject) override;

  private:
    // A first-in first-out queue kept as a ring over storage reserved up front, so the steady
    // dequeue-enqueue allocates nothing.
    std::vector<engine::Ref<T>> _pool;
    size_t _head = 0;
    size_t _count = 0;

    void Enqueue(const engine::Ref<T>& poolObject);
};

template <class T>
const engine::ClassInfo& QueuePool<T>::StaticClass() {
    static const std::string name = "QueuePool<" + engine::detail::ClassNameOf<T>() + ">";
    static engine::ClassInfo& info = engine::detail::MakeClass<QueuePool<T>>(name.c_str());
    return info;
}

template <class T>
void QueuePool<T>::EngineRegisterMembers(engine::ClassBuilder<QueuePool<T>>&) {}

template <class T>
void QueuePool<T>::OnInitializeCollections() {
    _pool.assign(size_t(this->poolSize > 0 ? this->poolSize : 0), engine::Ref<T>());
    _head = 0;
    _count = 0;
}

template <class T>
void QueuePool<T>::OnObjectAddedToPool(T* poolObject) {
    Enqueue(engine::Ref<T>(poolObject));
}

template <class T>
void QueuePool<T>::Enqueue(const engine::Ref<T>& poolObject) {
    if (_count == _pool.size()) {
        // Only when more instances arrive than were planned: unroll the ring into a larger one.
        std::vector<engine::Ref<T>> grown;
        grown.reserve(_pool.size() * 2 + 1);
        for (size_t i = 0; i < _count; ++i)
            grown.push_back(_pool[(_head + i) % _pool.size()]);
        grown.resize(grown.capacity());
        _pool.swap(grown);
        _head = 0;
    }
    _pool[(_head + _count) % _pool.size()] = poolObject;
    ++_count;
}

template <class T>
T* QueuePool<T>::GetNextObject() {
    if (_count == 0) {
        engine::Debug::LogError("{}: the queue pool has no objects yet", this->DebugPath());
        return nullptr;
    }
    engine::Ref<T> next = _pool[_head];
    _head = (_head + 1) % _pool.size();
    _pool[(_head + _count - 1) % _pool.size()] = next;
    return next.get();
}
