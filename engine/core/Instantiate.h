#pragma once
// Creating objects from templates or from other objects, destroying them, and finding them.
//
// Instantiate copies a hierarchy with its registered fields (references into the copy point at the copy)
// and activates it at once: Awake and OnEnable run inside the call, Start on the next frame. The copy's
// root is named "<name>(Clone)". Without a parent it goes to the active scene.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace detail {
GameObject* InstantiateObject(GameObject* original, Transform* parent, bool worldPositionStays, const Vector3* position,
                              const Quaternion* rotation);
template <class T>
T* InstantiateAs(const T* original, Transform* parent, bool stays, const Vector3* p, const Quaternion* q) {
    if (!original) throw MissingReferenceError("Instantiate was given a missing object");
    if constexpr (std::is_same_v<T, GameObject>) {
        return InstantiateObject(const_cast<GameObject*>(original), parent, stays, p, q);
    } else {
        static_assert(std::is_base_of_v<Component, T>, "Instantiate copies game objects or components");
        GameObject* src = original->gameObject();
        GameObject* copy = InstantiateObject(src, parent, stays, p, q);
        if (!copy) return nullptr;
        // The component at the same place on the copy.
        const auto& from = src->components();
        const auto& to = copy->components();
        for (size_t i = 0; i < from.size() && i < to.size(); ++i)
            if (from[i].get() == original) return static_cast<T*>(to[i].get());
        return copy->GetComponent<T>();
    }
}
}  // namespace detail

// At the original's own placement, at the root of the active scene.
template <class T>
T* Instantiate(const T* original) {
    return detail::InstantiateAs(original, nullptr, false, nullptr, nullptr);
}
// Under `parent`, keeping the original's local placement (or its world placement with worldPositionStays).
template <class T>
T* Instantiate(const T* original, Transform* parent, bool worldPositionStays = false) {
    return detail::InstantiateAs(original, parent, worldPositionStays, nullptr, nullptr);
}
// At a world position and rotation, optionally under a parent.
template <class T>
T* Instantiate(const T* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    return detail::InstantiateAs(original, parent, false, &position, &rotation);
}
template <class T, class... A>
T* Instantiate(const Ref<T>& original, A&&... args) {
    return Instantiate(original.operator->(), std::forward<A>(args)...);
}

// Ends the object (a whole hierarchy) or component at the end of this frame, or after `delay` seconds of
// game time. Until then it still exists.
void Destroy(Object* object, float delay = 0);
template <class T>
void Destroy(const Ref<T>& object, float delay = 0) {
    if (T* p = object.get()) Destroy(const_cast<Object*>(detail::AsObject(p)), delay);
}
// Ends it now: OnDisable and OnDestroy run inside the call.
void DestroyImmediate(Object* object);

// Keeps a root object (and everything below it) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

namespace detail {
// Live components of `cls` and its subclasses whose objects are active, in scene load order and then
// hierarchy order.
std::vector<Component*> FindActiveOfClass(const ClassInfo& cls, bool firstOnly, bool includeInactive);
}  // namespace detail

// The first component of type T on an active object, searching loaded scenes in load order, then hierarchy
// order, through the per-type index.
template <class T>
T* FindFirstObjectByType() {
    auto found = detail::FindActiveOfClass(T::StaticClass(), true, false);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}
template <class T>
std::vector<T*> FindObjectsByType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : detail::FindActiveOfClass(T::StaticClass(), false, includeInactive)) out.push_back(static_cast<T*>(c));
    return out;
}

}  // namespace engine
