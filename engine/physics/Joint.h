#pragma once
// The base of the joint components: ties the Rigidbody on this object to `connectedBody`, or to the world
// when that is null. The joint holds the two bodies where they are when it is made, at `anchor` (in the
// object's space). It is (re)made at the next physics step after it is enabled, after its fields change
// and after either body enters the world again; when the connected body goes away the joint holds on to
// the world. Changing connectedBody at run time re-attaches the joint where the bodies are now.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/JointDesc.h"
#include "engine/physics/PhysicsIds.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

namespace detail {
class PhysicsSystem;
}

class Joint : public Component {
    ENGINE_CLASS(Joint, Component)

  public:
    ~Joint() override;

    bool enabled() const { return enabledSelf(); }
    void SetEnabled(bool enabled) { SetEnabledSelf(enabled); }

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(Vector3 anchor);
    // The hinge axis; the configurable joint's primary axis (object space).
    Vector3 axis() const { return axis_; }
    void SetAxis(Vector3 axis);

    // True while the joint exists in the world.
    bool isConnected() const;

  protected:
    Joint() = default;
    // The type-specific part of the description (type, limits, motions).
    virtual void Describe(JointDesc& desc) const = 0;
    // Subclasses call this after changing their fields at run time.
    void Rebuild();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class detail::PhysicsSystem;
    // Makes, re-attaches or drops the world joint to match the components (each physics step).
    void Refresh(PhysicsWorld& world);
    void Drop();

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 axis_{1.0f, 0.0f, 0.0f};

    JointId joint_;
    BodyId builtBody_;
    BodyId builtConnected_;
    bool dirty_ = true;
    bool reportedMissingBody_ = false;
    int liveIndex_ = -1;
};

}  // namespace engine
