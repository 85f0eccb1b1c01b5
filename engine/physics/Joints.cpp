// Fixed, hinge and configurable joints. A joint is rebuilt whenever one of its bodies changes its
// colliders (its centre of mass moves) or its connected body is switched; each rebuild takes the
// connected side's anchor from the poses of that moment.
#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using namespace detail;

namespace {

constexpr float kDegToRad = 0.01745329252f;

// A frame whose first column is `primary` and second lies towards `secondary`.
btMatrix3x3 FrameBasis(const btVector3& primary, const btVector3& secondary) {
    // A primary axis of almost zero length is replaced by (1, 0, 0), since normalising it would
    // divide by zero.
    btVector3 x = primary.length2() > SIMD_EPSILON ? primary.normalized() : btVector3(1, 0, 0);
    // Removes the part of `secondary` that runs along x, leaving the perpendicular rest: (1, 1, 0)
    // against x = (1, 0, 0) leaves (0, 1, 0).
    btVector3 y = secondary - x * secondary.dot(x);
    // Parallel axes leave nothing to normalise, such as a hinge about (0, 1, 0) with the default
    // secondary axis, which is also (0, 1, 0). Bullet then supplies a perpendicular vector.
    if (y.length2() < 1e-8f) {
        btVector3 q;
        btPlaneSpace1(x, y, q);
    }
    y.normalize();
    const btVector3 z = x.cross(y);
    // btMatrix3x3 takes its values row by row, so this order puts the three vectors in the
    // columns.
    return btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
}

void SetAxisLimits(btGeneric6DofSpring2Constraint& c, const JointDesc& d) {
    auto linear = [&](JointMotion m, float& lo, float& hi) {
        switch (m) {
            case JointMotion::Locked:
                lo = hi = 0.0f;
                break;
            case JointMotion::Limited:
                // fabs keeps lower at or below upper; a negative limit would otherwise reverse the
                // pair and free the axis. Both 0.5 and -0.5 give the range -0.5 to 0.5.
                lo = -std::fabs(d.linearLimit);
                hi = std::fabs(d.linearLimit);
                break;
            case JointMotion::Free:
                lo = 1.0f;  // lower above upper frees the axis
                hi = -1.0f;
                break;
        }
    };
    auto angular = [&](JointMotion m, float low, float high, float& lo, float& hi) {
        switch (m) {
            case JointMotion::Locked:
                lo = hi = 0.0f;
                break;
            case JointMotion::Limited:
                // Bullet wants radians: -20 and 45 degrees become about -0.349 and 0.785. Low must
                // not exceed high, as a reversed pair means a free axis.
                lo = low * kDegToRad;
                hi = high * kDegToRad;
                break;
            case JointMotion::Free:
                lo = 1.0f;
                hi = -1.0f;
                break;
        }
    };
    btVector3 lo, hi;
    linear(d.xMotion, lo[0], hi[0]);
    linear(d.yMotion, lo[1], hi[1]);
    linear(d.zMotion, lo[2], hi[2]);
    c.setLinearLowerLimit(lo);
    c.setLinearUpperLimit(hi);
    // The vectors are reused for the angular axes, so the linear limits have to be handed over
    // before this point.
    angular(d.angularXMotion, d.lowAngularXLimit, d.highAngularXLimit, lo[0], hi[0]);
    angular(d.angularYMotion, -std::fabs(d.angularYLimit), std::fabs(d.angularYLimit), lo[1], hi[1]);
    angular(d.angularZMotion, -std::fabs(d.angularZLimit), std::fabs(d.angularZLimit), lo[2], hi[2]);
    c.setAngularLowerLimit(lo);
    c.setAngularUpperLimit(hi);
}

}  // namespace

namespace detail {

// Rebuilds the constraint from the stored description while the record and its id stay, so handles
// held by callers survive. If the first body is missing or not rigid, the joint keeps its record
// but has no constraint.
void WorldImpl::RecreateJoint(JointId id) {
    JointRecord* j = joints.Get(id);
    if (!j) return;
    if (j->constraint) {
        // The world holds a raw pointer to the constraint, so it must be taken out before it is
        // destroyed.
        world->removeConstraint(j->constraint.get());
        j->constraint.reset();
    }
    BodyRecord* a = bodies.Get(j->desc.body);
    BodyRecord* b = bodies.Get(j->desc.connectedBody);
    if (!a || !a->rigid) return;
    const JointDesc& d = j->desc;

    // Bullet's hinge turns about the frame's z axis; the other joints use x as the primary axis.
    btMatrix3x3 basis = FrameBasis(ToBt(d.axis), ToBt(d.secondaryAxis));
    if (d.type == JointType::Hinge) {
        const btMatrix3x3 xyz = basis;
        // Shifts the columns from (x, y, z) to (y, z, x), which puts the hinge axis third. A
        // cyclic shift keeps the frame right-handed, where swapping two columns would mirror it.
        basis = btMatrix3x3(xyz[0][1], xyz[0][2], xyz[0][0], xyz[1][1], xyz[1][2], xyz[1][0], xyz[2][1],
                            xyz[2][2], xyz[2][0]);
    }
    // Bullet places a rigid body at its centre of mass, so the anchor is made relative to that:
    // anchor (1, 0, 0) with comOffset (0.25, 0, 0) gives (0.75, 0, 0).
    const btTransform frameA(basis, ToBt(d.anchor) - a->comOffset);
    btRigidBody& other = b && b->rigid ? *b->rigid : btTypedConstraint::getFixedBody();
    // Expresses frameA's world pose in the other body's space, so both frames coincide and the
    // joint starts without error. Unrotated, with the body at x = 5, frameA at x = 1 and the other
    // body at x = 2, frameB lies at x = 4.
    const btTransform frameB = other.getWorldTransform().inverse() * (a->rigid->getWorldTransform() * frameA);

    switch (d.type) {
        case JointType::Fixed:
            j->constraint = std::make_unique<btFixedConstraint>(*a->rigid, other, frameA, frameB);
            break;
        case JointType::Hinge: {
            auto hinge = std::make_unique<btHingeConstraint>(*a->rigid, other, frameA, frameB);
            if (d.useLimits) hinge->setLimit(d.minAngle * kDegToRad, d.maxAngle * kDegToRad);
            j->constraint = std::move(hinge);
            break;
        }
        case JointType::Configurable: {
            auto six = std::make_unique<btGeneric6DofSpring2Constraint>(*a->rigid, other, frameA, frameB);
            SetAxisLimits(*six, d);
            j->constraint = std::move(six);
            break;
        }
    }
    // The second argument stops the two linked bodies from colliding with each other.
    world->addConstraint(j->constraint.get(), true);
    // A sleeping body would not respond to the new constraint until something else woke it.
    a->rigid->activate(true);
    if (b && b->rigid) b->rigid->activate(true);
}

void WorldImpl::DestroyJointsOf(BodyRecord& body) {
    // Iterates over a copy because the loop erases ids from the joint lists of both sides, and
    // `body` is one of them.
    for (JointId id : std::vector<JointId>(body.joints)) {
        JointRecord* j = joints.Get(id);
        if (!j) continue;
        if (j->constraint) world->removeConstraint(j->constraint.get());
        for (BodyId side : {j->desc.body, j->desc.connectedBody}) {
            if (BodyRecord* b = bodies.Get(side)) std::erase(b->joints, id);
        }
        joints.Erase(id);
    }
    body.joints.clear();
}

}  // namespace detail

JointId PhysicsWorld::CreateJoint(const JointDesc& desc) {
    WorldImpl& w = *impl_;
    BodyRecord* a = w.Rigid(desc.body, "CreateJoint");
    if (!a) return {};
    BodyRecord* b = nullptr;
    if (desc.connectedBody) {
        b = w.Rigid(desc.connectedBody, "CreateJoint");
        if (!b) return {};
        if (desc.connectedBody == desc.body) {
            Debug::LogError("PhysicsWorld::CreateJoint: a body cannot be jointed to itself");
            return {};
        }
    }
    JointRecord rec;
    rec.desc = desc;
    const JointId id = w.joints.Insert(std::move(rec));
    // Both bodies list the joint, which is how DestroyJointsOf finds it from either side.
    a->joints.push_back(id);
    if (b) b->joints.push_back(id);
    w.RecreateJoint(id);
    return id;
}

void PhysicsWorld::DestroyJoint(JointId joint) {
    WorldImpl& w = *impl_;
    JointRecord* j = w.joints.Get(joint);
    if (!j) return;
    if (j->constraint) w.world->removeConstraint(j->constraint.get());
    for (BodyId side : {j->desc.body, j->desc.connectedBody}) {
        if (BodyRecord* b = w.Body(side)) {
            std::erase(b->joints, joint);
            // Wakes each side so that a body the joint was holding up starts to move.
            if (b->rigid) b->rigid->activate(true);
        }
    }
    w.joints.Erase(joint);
}

// Tells whether the record exists, which does not imply that a constraint was built for it.
bool PhysicsWorld::IsValid(JointId joint) const {
    return impl_->joints.Get(joint) != nullptr;
}

// An invalid `connectedBody` attaches the joint to the world. The checks come before any change,
// so a refused call leaves the joint as it was.
void PhysicsWorld::SetJointConnectedBody(JointId joint, BodyId connectedBody) {
    WorldImpl& w = *impl_;
    JointRecord* j = w.joints.Get(joint);
    if (!j) {
        Debug::LogError("PhysicsWorld::SetJointConnectedBody: the joint handle is not valid");
        return;
    }
    if (connectedBody) {
        if (!w.Rigid(connectedBody, "SetJointConnectedBody")) return;
        if (connectedBody == j->desc.body) {
            Debug::LogError("PhysicsWorld::SetJointConnectedBody: a body cannot be jointed to itself");
            return;
        }
    }
    if (BodyRecord* old = w.Body(j->desc.connectedBody)) {
        std::erase(old->joints, joint);
        // RecreateJoint wakes the bodies of the new pairing only, so the one being let go is woken
        // here.
        if (old->rigid) old->rigid->activate(true);
    }
    j->desc.connectedBody = connectedBody;
    if (BodyRecord* b = w.Body(connectedBody)) b->joints.push_back(joint);
    w.RecreateJoint(joint);
}

// An invalid id can mean either a joint to the world or a dead joint handle; IsValid tells them
// apart.
BodyId PhysicsWorld::GetJointConnectedBody(JointId joint) const {
    const JointRecord* j = impl_->joints.Get(joint);
    return j ? j->desc.connectedBody : BodyId{};
}

}  // namespace engine
