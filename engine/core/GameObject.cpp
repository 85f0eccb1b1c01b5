/*
 * Creates game objects, changes their tag, layer and active switch, attaches components by class
 * and searches loaded scenes by name or tag. The methods here store the requested state, then hand
 * over to the lifecycle functions, which run the callbacks. The object's own switch is kept apart
 * from the record of whether its activation has been applied, and late components are enabled
 * according to the latter. The searches share one walk whose predicate can end it early.
 */
#include "engine/core/GameObject.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

ENGINE_REGISTER(GameObject, "GameObject") {
    r.Handler("SetActive", &GameObject::SetActive);
}

GameObject::GameObject() = default;
// Popping from the back fixes the order as last component first; a vector destroying itself gives
// no such promise.
GameObject::~GameObject() {
    // Components go before the object whose name and transform they may still read.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name) {
    detail::SceneRecord& scene = detail::ActiveSceneRecord();
    GameObject* go = detail::CreateObject(std::move(name), nullptr, scene.handle, false);
    detail::ApplyActivation(go);
    return go;
}

void GameObject::SetTag(std::string tag) {
    // An undefined tag leaves the old one in place.
    if (!Tags::IsDefined(tag)) {
        Debug::LogError("Tag '{}' is not defined (object '{}')", tag, name_);
        return;
    }
    tag_ = std::move(tag);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("Layer {} is out of range 0..31 (object '{}')", layer, name_);
        return;
    }
    layer_ = layer;
}

// Worked out afresh on each call by climbing to the root, so one parent switched off is enough for
// false. A scene handle with no record also counts as inactive.
bool GameObject::activeInHierarchy() const {
    if (template_ || !IsAlive()) return false;
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    const detail::SceneRecord* s = detail::FindSceneRecord(sceneHandle_);
    return s && s->loaded;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A template only stores the switch, because its objects never run.
    if (!template_) detail::ApplyActivation(this);
}

Component* GameObject::AddComponent(const ClassInfo& cls) {
    if (!cls.isComponent || !cls.factory) {
        Debug::LogError("Cannot add '{}' to '{}': it is not a concrete component class", cls.name(), name_);
        return nullptr;
    }
    if (cls.IsA(Transform::StaticClass())) {
        // An object has one transform, and only a plain one may be swapped, for a derived class.
        // Any other request logs an error and returns the existing transform, whose class may
        // differ from cls.
        if (&cls == &Transform::StaticClass() || &transform_->GetClass() != &Transform::StaticClass()) {
            Debug::LogError("'{}' already has a {}", name_, transform_->GetClass().name());
            return transform_;
        }
        Transform* t = detail::ReplaceTransform(this, cls);
        if (activeApplied_) detail::EnableComponent(t);
        return t;
    }
    Component* c = detail::AddComponentRaw(this, cls);
    // If activation has not been applied yet, the component is added without being enabled here.
    if (activeApplied_) detail::EnableComponent(c);
    return c;
}

void GameObject::CollectHierarchy(std::vector<GameObject*>& out, bool includeInactive) const {
    // An inactive object cuts off its whole subtree, since nothing below it can be active. Results
    // are appended, so the caller clears the list: A with children B and C, where B has child D,
    // adds A, B, D, C.
    if (!includeInactive && !activeInHierarchy()) return;
    out.push_back(const_cast<GameObject*>(this));
    for (Transform* child : transform_->children()) child->gameObject()->CollectHierarchy(out, includeInactive);
}

namespace {
template <class Pred>
void ForEachActiveInLoadOrder(Pred&& pred) {
    detail::World& w = detail::World::Get();
    // Each root's objects are gathered before the predicate sees them, and the list is reused
    // between roots.
    std::vector<GameObject*> objects;
    auto scan = [&](detail::SceneRecord& s) {
        if (!s.loaded) return false;
        for (Transform* root : s.roots) {
            objects.clear();
            root->gameObject()->CollectHierarchy(objects, false);
            for (GameObject* go : objects)
                if (pred(go)) return true;
        }
        return false;
    };
    for (auto& s : w.scenes)
        if (scan(*s)) return;
    scan(w.survivors);
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    ForEachActiveInLoadOrder([&](GameObject* go) {
        if (go->name() != name) return false;
        found = go;
        return true;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachActiveInLoadOrder([&](GameObject* go) {
        if (!go->CompareTag(tag)) return false;
        found = go;
        return true;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    ForEachActiveInLoadOrder([&](GameObject* go) {
        if (go->CompareTag(tag)) found.push_back(go);
        // Returning false keeps the walk going, so every match is collected.
        return false;
    });
    return found;
}

}  // namespace engine
