#pragma once
// A named object in a scene: tag, layer, active switch, a Transform and an ordered list of components.
// Game objects are created with GameObject::Create, by Instantiate from a template or another object,
// or by loading a scene; they are owned by the engine and destroyed with Destroy or with their scene.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

class Transform;

class GameObject final : public Object {
    ENGINE_CLASS(GameObject, Object)

public:
    // An active object with a Transform, at the root of the active scene.
    static GameObject* Create(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // Active itself, every parent active, and in a loaded scene (templates never are).
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Scene scene() const { return Scene{sceneHandle_}; }
    // True for the objects of a template, which never run.
    bool isTemplate() const { return template_; }

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(T::StaticClass()));
    }
    Component* AddComponent(const ClassInfo& cls);

    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth first, this object first, in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first active object with this name / tag, searching loaded scenes in load order.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Objects in hierarchy order below and including this one.
    void CollectHierarchy(std::vector<GameObject*>& out, bool includeInactive) const;

private:
    friend struct LifecycleAccess;
    GameObject();

    std::string name_ = "GameObject";
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeApplied_ = false;  // the activation state whose callbacks have run
    bool template_ = false;
    int sceneHandle_ = 0;
    size_t storeIndex_ = 0;
    bool dying_ = false;  // collected by the destroy pass under way
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<GameObject*> objects;
    CollectHierarchy(objects, includeInactive);
    for (GameObject* go : objects)
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<GameObject*> objects;
    CollectHierarchy(objects, includeInactive);
    std::vector<T*> out;
    for (GameObject* go : objects)
        for (const auto& c : go->components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
    return out;
}

// Component forwarding helpers, defined here where GameObject is complete.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {
template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}
}  // namespace engine
