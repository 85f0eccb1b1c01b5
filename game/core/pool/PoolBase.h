#pragma once
// The base of the generic pools: on creation it fills a fixed number of instances of a template (an object
// or a component type) under a parent, all at once or one per frame, and hands each new instance to the
// policy above it (QueuePool, TakeReturnPool). A concrete pool derives from a policy for one T and
// registers itself with ENGINE_REGISTER.

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"

template <class T>
class PoolBase : public engine::Behaviour {
    ENGINE_CLASS(PoolBase, engine::Behaviour)

  public:
    // Content.
    engine::Ref<T> poolObjectTemplate;
    engine::Ref<engine::Transform> poolParent;
    bool spawnInLocalPosition = false;  // at the parent's position instead of the world origin
    int poolSize = 0;
    bool optimizeInitialization = false;  // one instance per frame

    // Every instance created, in creation order.
    const std::vector<engine::Ref<T>>& GetAllPoolObjects() const { return PoolObjects; }
    engine::Transform* GetPoolParent() const { return poolParent.get(); }

  protected:
    PoolBase() = default;

    void Awake() override;

    virtual void OnInitializeCollections() {}
    virtual void OnObjectAddedToPool(T* /*poolObject*/) {}

    bool Owns(const T* object) const {
        for (const engine::Ref<T>& own : PoolObjects)
            if (own.get() == object) return true;
        return false;
    }

    std::vector<engine::Ref<T>> PoolObjects;

  private:
    void InitializeCollections();
    void AddToPool();
    engine::Routine AddOnePerFrame();
};

template <class T>
const engine::ClassInfo& PoolBase<T>::StaticClass() {
    static const std::string name = "PoolBase<" + engine::detail::ClassNameOf<T>() + ">";
    static engine::ClassInfo& info = engine::detail::MakeClass<PoolBase<T>>(name.c_str());
    return info;
}

template <class T>
void PoolBase<T>::EngineRegisterMembers(engine::ClassBuilder<PoolBase<T>>& r) {
    r.Field("poolObjectTemplate", &PoolBase<T>::poolObjectTemplate);
    r.Field("poolParent", &PoolBase<T>::poolParent);
    r.Field("spawnInLocalPosition", &PoolBase<T>::spawnInLocalPosition);
    r.Field("poolSize", &PoolBase<T>::poolSize);
    r.Field("optimizeInitialization", &PoolBase<T>::optimizeInitialization);
}

template <class T>
void PoolBase<T>::Awake() {
    if (!poolObjectTemplate) {
        engine::Debug::LogError("{}: the pool has no template; it stays empty", DebugPath());
        InitializeCollections();
        return;
    }
    if (optimizeInitialization) {
        StartRoutine(AddOnePerFrame());
        return;
    }
    InitializeCollections();
    for (int i = 0; i < poolSize; ++i)
        AddToPool();
}

template <class T>
void PoolBase<T>::InitializeCollections() {
    PoolObjects.clear();
    PoolObjects.reserve(size_t(poolSize > 0 ? poolSize : 0));
    OnInitializeCollections();
}

template <class T>
void PoolBase<T>::AddToPool() {
    const T* original = poolObjectTemplate.get();
    if (!original) return;
    engine::Transform* parent = poolParent.get();
    engine::Vector3 position = spawnInLocalPosition && parent ? parent->position() : engine::Vector3::zero();
    T* created = engine::Instantiate(original, position, engine::Quaternion::identity(), parent);
    if (!created) return;
    engine::GameObject* object;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        object = created;
    else
        object = created->gameObject();
    // Without a parent the instance still belongs with the pool, not with whichever scene is active.
    if (!parent) engine::SceneManager::MoveGameObjectToScene(object, gameObject()->scene());
    PoolObjects.emplace_back(created);
    OnObjectAddedToPool(created);
}

template <class T>
engine::Routine PoolBase<T>::AddOnePerFrame() {
    InitializeCollections();
    for (int i = 0; i < poolSize; ++i) {
        if (i > 0) co_await engine::NextFrame;
        AddToPool();
    }
}
