/*
 * Keeps one joint in the physics world matched to the component. Enabling it or changing its
 * anchor or axis only marks it dirty; Refresh then compares the bodies wanted with those last
 * built and keeps, reconnects or recreates the joint. Subclasses add their type and settings
 * through Describe.
 */
#include "engine/physics/Joint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsSystem.h"

namespace engine {

using detail::PhysicsSystem;

ENGINE_REGISTER(Joint, "Joint") {
    r.Field("connectedBody", &Joint::connectedBody_);
    r.Field("anchor", &Joint::anchor_);
    r.Field("axis", &Joint::axis_);
}

Joint::~Joint() {
    if (PhysicsSystem* sys = PhysicsSystem::Existing()) {
        if (joint_) sys->world().DestroyJoint(joint_);
        sys->RemoveLive(this);
    }
}

void Joint::OnEnable() {
    dirty_ = true;
    // Lets the missing-body error be logged once more after each enabling.
    reportedMissingBody_ = false;
    PhysicsSystem::Get().AddLive(this);
}

void Joint::OnDisable() {
    Drop();
    if (PhysicsSystem* sys = PhysicsSystem::Existing()) sys->RemoveLive(this);
}

void Joint::Drop() {
    if (PhysicsSystem* sys = PhysicsSystem::Existing(); sys && joint_) sys->world().DestroyJoint(joint_);
    joint_ = {};
    builtBody_ = builtConnected_ = {};
}

void Joint::Rebuild() {
    dirty_ = true;
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    PhysicsSystem* sys = PhysicsSystem::Existing();
    // Applied at once when active; otherwise the stored body is picked up after OnEnable.
    if (sys && isActiveAndEnabled()) Refresh(sys->world());
}

void Joint::SetAnchor(Vector3 anchor) {
    anchor_ = anchor;
    Rebuild();
}

void Joint::SetAxis(Vector3 axis) {
    axis_ = axis;
    Rebuild();
}

bool Joint::isConnected() const {
    PhysicsSystem* sys = PhysicsSystem::Existing();
    return sys && joint_ && sys->world().IsValid(joint_);
}

void Joint::Refresh(PhysicsWorld& world) {
    const Rigidbody* own = GetComponent<Rigidbody>();
    const BodyId body = own ? own->bodyId() : BodyId{};
    if (!body) {
        // A Rigidbody that exists but has no body id is no error: the joint is dropped quietly and
        // made again once an id is back.
        if (!own && !reportedMissingBody_) {
            Debug::LogError("{}: a joint needs a Rigidbody on the same object", DebugPath());
            reportedMissingBody_ = true;
        }
        Drop();
        return;
    }
    const Rigidbody* other = connectedBody_.get();
    const BodyId connected = other ? other->bodyId() : BodyId{};
    const bool exists = joint_ && world.IsValid(joint_);
    // A new connected body alone is swapped on the existing joint. A dirty flag or a different own
    // body needs a new joint.
    if (exists && !dirty_ && builtBody_ == body) {
        if (builtConnected_ != connected) {
            world.SetJointConnectedBody(joint_, connected);
            builtConnected_ = connected;
        }
        return;
    }
    if (exists) world.DestroyJoint(joint_);
    JointDesc desc;
    // Runs first, so the common fields set below win over anything a subclass writes to them.
    Describe(desc);
    desc.body = body;
    desc.connectedBody = connected;
    // The body's frame has no scale, so the anchor is scaled into it here.
    desc.anchor = Vector3::Scale(anchor_, transform()->lossyScale());
    desc.axis = axis_;
    joint_ = world.CreateJoint(desc);
    builtBody_ = body;
    builtConnected_ = connected;
    dirty_ = false;
    if (!joint_)
        Debug::LogError("{}: the physics world refused the joint (see the error above)", DebugPath());
}

}  // namespace engine
