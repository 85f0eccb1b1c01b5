#pragma once
// A component: the unit of behaviour and data attached to a game object.
//
// The engine calls the lifecycle hooks below in the order of the engine contract (see Frame.cpp):
// Awake when the object first becomes active in the hierarchy, OnEnable after it and on every later
// activation, Start once just before the first Update, OnDisable on deactivation and before destruction,
// OnDestroy only for components that were awakened. Overrides must be protected or public.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Registration.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct ControllerColliderHit;

class Component : public Object {
    ENGINE_CLASS(Component, Object)

public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // True while the component is enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

    // "Scene/Root/Child (ClassName)", for log lines.
    std::string DebugPath() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // Physics callbacks, raised by the physics module after each step.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit&) {}

protected:
    // Behaviours expose these publicly; engine components (colliders) use them to switch themselves.
    bool enabledSelf() const { return enabled_; }
    void SetEnabledSelf(bool enabled);

private:
    friend class GameObject;
    friend struct LifecycleAccess;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool live_ = false;             // OnEnable has run and OnDisable has not
    bool dying_ = false;            // collected by the destroy pass under way
    bool destroyed_ = false;        // OnDestroy has run
    int listSlot_[3] = {-1, -1, -1};
    int instanceIndex_ = -1;  // place in GetClass().instances; the whole component fits one cache line
};

}  // namespace engine
