// Forces, torques and explosions on rigid bodies (see ForceMode.h for the four modes).
#include <cmath>
#include <limits>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ShapeGeometry.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using namespace detail;

namespace {

// Turns pushes in any of the four modes into Bullet forces, impulses or velocity changes on
// dynamic bodies. Each call first looks the body up and drops out for kinematic bodies and values
// that are not finite, then applies the push and wakes the body, since a sleeping one would not
// respond. The relative versions rotate their vector into world space and pass it on, and an
// explosion is reduced to a single push at one point through AddForceAtPosition.
BodyRecord* Pushable(WorldImpl& w, BodyId body, std::string_view caller) {
    BodyRecord* b = w.Rigid(body, caller);
    return b && !b->kinematic ? b : nullptr;
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void PhysicsWorld::AddForce(BodyId body, Vector3 force, ForceMode mode) {
    BodyRecord* b = Pushable(*impl_, body, "AddForce");
    if (!b || !Finite(force)) return;
    btRigidBody& r = *b->rigid;
    switch (mode) {
        case ForceMode::Force:
            r.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass, so multiplying first cancels it: 3 on a 2 kg body
            // applies 6 N and still accelerates it by 3.
            r.applyCentralForce(ToBt(force) * b->mass);
            break;
        case ForceMode::Impulse:
            r.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            r.applyCentralImpulse(ToBt(force) * b->mass);
            break;
    }
    r.activate(true);
}

void PhysicsWorld::AddRelativeForce(BodyId body, Vector3 localForce, ForceMode mode) {
    AddForce(body, GetBodyPose(body).rotation * localForce, mode);
}

void PhysicsWorld::AddTorque(BodyId body, Vector3 torque, ForceMode mode) {
    BodyRecord* b = Pushable(*impl_, body, "AddTorque");
    if (!b || !Finite(torque)) return;
    btRigidBody& r = *b->rigid;
    // The world inertia tensor turns an angular acceleration into the torque that causes it.
    auto inertiaTimes = [&](const btVector3& v) {
        const btMatrix3x3& basis = r.getWorldTransform().getBasis();
        const btVector3 local = basis.transpose() * v;
        // The local inertia is a diagonal stored as a vector, so the product works per component
        // and only holds in the body's own axes. That is why the vector is rotated in and back
        // out.
        return basis * (local * r.getLocalInertia());
    };
    switch (mode) {
        case ForceMode::Force:
            r.applyTorque(ToBt(torque));
            break;
        case ForceMode::Acceleration:
            r.applyTorque(inertiaTimes(ToBt(torque)));
            break;
        case ForceMode::Impulse:
            r.applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            // Sets the velocity directly, with no inertia involved. The angular factor must be
            // applied by hand here, or the change would also turn the body about locked axes.
            r.setAngularVelocity(r.getAngularVelocity() + ToBt(torque) * r.getAngularFactor());
            break;
    }
    r.activate(true);
}

void PhysicsWorld::AddRelativeTorque(BodyId body, Vector3 localTorque, ForceMode mode) {
    AddTorque(body, GetBodyPose(body).rotation * localTorque, mode);
}

void PhysicsWorld::AddForceAtPosition(BodyId body, Vector3 force, Vector3 worldPoint, ForceMode mode) {
    BodyRecord* b = Pushable(*impl_, body, "AddForceAtPosition");
    if (!b || !Finite(force) || !Finite(worldPoint)) return;
    btRigidBody& r = *b->rigid;
    // Bullet expects the point as an offset from the centre of mass in world axes, and this offset
    // is what produces the spin.
    const btVector3 rel = ToBt(worldPoint) - r.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            r.applyForce(ToBt(force), rel);
            break;
        case ForceMode::Acceleration:
            r.applyForce(ToBt(force) * b->mass, rel);
            break;
        case ForceMode::Impulse:
            r.applyImpulse(ToBt(force), rel);
            break;
        case ForceMode::VelocityChange:
            r.applyImpulse(ToBt(force) * b->mass, rel);
            break;
    }
    r.activate(true);
}

void PhysicsWorld::AddExplosionForce(BodyId body, float force, Vector3 position, float radius,
                                     float upwardsModifier, ForceMode mode) {
    WorldImpl& w = *impl_;
    BodyRecord* b = Pushable(w, body, "AddExplosionForce");
    if (!b || !std::isfinite(force) || !Finite(position)) return;
    const btVector3 centre = ToBt(position);

    // The closest point of the body's solid colliders (the rule is written in PhysicsWorld.h).
    btVector3 point = b->rigid->getCenterOfMassPosition();
    float distance = (point - centre).length();
    // A body without colliders keeps the centre of mass chosen above as its point.
    if (!b->children.empty()) {
        distance = std::numeric_limits<float>::max();
        for (ColliderId id : b->children) {
            const ColliderRecord* c = w.Collider(id);
            if (!c) continue;
            const btVector3 p = ClosestPointOnShape(c->desc.shape, *c->collisionShape(),
                                                    w.ColliderWorldTransform(*c), centre);
            const float d = (p - centre).length();
            if (d < distance) {
                distance = d;
                point = p;
            }
        }
    }
    if (radius > 0.0f && distance > radius) return;
    // The push fades linearly to zero at the radius: force 100, radius 10 and distance 4 give 60.
    // A radius of zero or less means full force at any distance.
    const float magnitude = radius > 0.0f ? force * (1.0f - distance / radius) : force;
    // Only the direction uses the lowered centre; the distance was measured from the real one.
    // With the point 3 to the side and a modifier of 4, the direction is (3, 4, 0), normalized to
    // (0.6, 0.8, 0).
    btVector3 direction = point - (centre - btVector3(0, upwardsModifier, 0));
    // When the point and the lowered centre coincide there is no direction to normalize, so the
    // push goes straight up.
    direction = direction.length2() > 1e-12f ? direction.normalized() : btVector3(0, 1, 0);
    AddForceAtPosition(body, FromBt(direction * magnitude), FromBt(point), mode);
}

}  // namespace engine
