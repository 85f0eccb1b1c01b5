#pragma once
// A generic pool that lends its instances and takes them back: a take gets the most recently returned
// free instance. The pool does not track who holds a lent instance.

#include <string>
#include <vector>

#include "game/core/pool/PoolBase.h"

template <class T>
class TakeReturnPool : public PoolBase<T> {
    ENGINE_CLASS(TakeReturnPool, PoolBase<T>)

  public:
    // A free instance into takenObject and true; false (with a warning) and nullptr when none is free.
    bool TakeObject(T*& takenObject);
    // Frees an instance of this pool; objects of other pools are ignored.
    void ReturnObject(T* returnedObject);

    int freeCount() const { return int(_freePoolObjects.size()); }

  protected:
    void OnInitializeCollections() override;
    void OnObjectAddedToPool(T* poolObject) override;

  private:
    std::vector<engine::Ref<T>> _freePoolObjects;
};

template <class T>
const engine::ClassInfo& TakeReturnPool<T>::StaticClass() {
    static const std::string name = "TakeReturnPool<" + engine::detail::ClassNameOf<T>() + ">";
    static engine::ClassInfo& info = engine::detail::MakeClass<TakeReturnPool<T>>(name.c_str());
    return info;
}

template <class T>
void TakeReturnPool<T>::EngineRegisterMembers(engine::ClassBuilder<TakeReturnPool<T>>&) {}

template <class T>
void TakeReturnPool<T>::OnInitializeCollections() {
    _freePoolObjects.clear();
    _freePoolObjects.reserve(size_t(this->poolSize > 0 ? this->poolSize : 0));
}

template <class T>
void TakeReturnPool<T>::OnObjectAddedToPool(T* poolObject) {
    _freePoolObjects.emplace_back(poolObject);
}

template <class T>
bool TakeReturnPool<T>::TakeObject(T*& takenObject) {
    takenObject = nullptr;
    // An instance destroyed by other code while free is dropped, never handed out.
    while (!takenObject && !_freePoolObjects.empty()) {
        takenObject = _freePoolObjects.back().get();
        _freePoolObjects.pop_back();
    }
    if (takenObject) return true;
    engine::Debug::LogWarning("No free objects available! ({})", this->DebugPath());
    return false;
}

template <class T>
void TakeReturnPool<T>::ReturnObject(T* returnedObject) {
    if (!returnedObject || !this->Owns(returnedObject)) return;
    _freePoolObjects.emplace_back(returnedObject);
}
