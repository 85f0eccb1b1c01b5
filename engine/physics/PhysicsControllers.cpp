// The capsule character controller: sweep-and-slide on Bullet's convex sweeps.
//
// Move(displacement) runs three passes with a capsule grown by the skin width:
//   1. up:   lift by the step offset (only when grounded and moving sideways) plus any upward part;
//   2. side: the horizontal part, sliding along what it meets for a few iterations; surfaces steeper
//            than the slope limit act as vertical walls, walkable slopes are climbed;
//   3. down: undo the lift plus any downward part; it stops on walkable ground and slides down steeper
//            surfaces.
// When the lifted attempt ends higher than it started without walkable ground under it, the move is
// redone without the lift, so the step offset never climbs a steep slope. The controller first pushes
// itself out of anything it overlaps (after a resize, or a body moving into it). It never pushes bodies:
// they stop it like walls, and the hits let the caller push them.
#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/QueryCallbacks.h"
#include "engine/physics/detail/ShapeGeometry.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using namespace detail;

namespace {

// Keeps each controller as two linked records: one holds the description and the last results, the
// other the capsule collider in the Bullet world. Move works on a local centre through a
// short-lived ControllerMove, then writes back position, flags, ground state and velocity and
// places the capsule before it reports hits. The ground state one move leaves decides whether the
// next may lift by the step offset. Setters that affect the capsule rebuild it, while slope limit,
// step offset and minimum distance change only the description, which the next move reads.
constexpr int kMaxSlides = 4;
constexpr int kMaxRecoveries = 4;
// Stopping this short of a surface keeps the next sweep from starting in contact.
constexpr float kContactOffset = 0.001f;
const btVector3 kUp(0, 1, 0);

CharacterControllerDesc Sanitized(CharacterControllerDesc d) {
    d.radius = std::max(std::isfinite(d.radius) ? std::fabs(d.radius) : 0.5f, 0.01f);
    // The order matters: height is bounded by the radius already repaired above, and the step
    // offset below by the repaired height. With radius 0.4 and height 0.5, the height becomes 0.8,
    // the least a capsule of that radius can have.
    d.height = std::max(std::isfinite(d.height) ? std::fabs(d.height) : 2.0f, 2.0f * d.radius);
    d.slopeLimit = std::clamp(std::isfinite(d.slopeLimit) ? d.slopeLimit : 45.0f, 0.0f, 90.0f);
    d.stepOffset = std::clamp(std::isfinite(d.stepOffset) ? d.stepOffset : 0.3f, 0.0f, d.height);
    d.skinWidth = std::max(std::isfinite(d.skinWidth) ? d.skinWidth : 0.08f, 0.001f);
    d.minMoveDistance = std::max(std::isfinite(d.minMoveDistance) ? d.minMoveDistance : 0.0f, 0.0f);
    return d;
}

// One controller's move in progress.
class ControllerMove {
  public:
    ControllerMove(WorldImpl& w, ControllerRecord& rec, ColliderRecord& capsule, Vector3 requested)
        : w_(w), rec_(rec), capsule_(capsule), requested_(requested.normalized()) {
        // The mask keeps the layer index within the 32 entries, 0 to 31.
        filter_.mask = w.layerMatrix[capsule.desc.layer & 31];
        filter_.hitTriggers = false;
        // The capsule usually stays in the world while it moves, so its own object has to be left
        // out of the queries that start from its position.
        filter_.exclude = capsule.object.get();
        filter_.ignoredPartner = rec.collider;
        // The constant turns degrees into radians. A surface's normal has a y equal to the cosine
        // of its slope, so slopes compare without an arc cosine: a limit of 45 gives about 0.7071,
        // and a larger y means a gentler slope.
        cosSlope_ = std::cos(rec.desc.slopeLimit * 0.01745329252f);
    }

    // Pushes the capsule out of what it overlaps.
    void Recover(btVector3& centre) {
        btCollisionObject probe;
        probe.setCollisionShape(capsule_.collisionShape());
        for (int i = 0; i < kMaxRecoveries; ++i) {
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), centre));
            OverlapCallback cb(w_, filter_, &probe, nullptr);
            w_.world->contactTest(&probe, cb);
            // Overlaps shallower than 0.0001 count as touching, and a normal without length gives
            // no direction to push in.
            if (!cb.found || cb.deepest > -1e-4f || cb.deepestNormal.length2() < SIMD_EPSILON) return;
            // The depth is negative while overlapping, so a deepest value of -0.05 moves the
            // centre 0.051 along the normal, just clear of the surface.
            centre += cb.deepestNormal.normalized() * (-cb.deepest + kContactOffset);
        }
    }

    struct Result {
        btVector3 centre;
        std::uint32_t flags = 0;
        bool walkableGround = false;
    };

    // Takes the centre by value and resets flags, travelled length and hits, so Move can call it a
    // second time from the same start and nothing of the discarded attempt remains.
    Result Run(btVector3 centre, const btVector3& displacement, float stepHeight) {
        Result r;
        flags_ = 0;
        walkableGround_ = false;
        travelled_ = 0.0f;
        rec_.hits.clear();
        const float vertical = displacement.y();
        const btVector3 horizontal(displacement.x(), 0, displacement.z());

        float lifted = stepHeight;
        const float up = stepHeight + std::max(vertical, 0.0f);
        if (up > 0.0f) {
            const float moved = Sweep(centre, kUp * up, Pass::Up);
            // Only the part of the lift that was really gained is undone later. With a step of 0.3
            // and a ceiling that stops the rise at 0.1, lifted is 0.1. With an added upward 0.5
            // and a free rise of 0.8, it is 0.3, which leaves the 0.5 standing.
            lifted = std::min(stepHeight, moved);
        }
        Slide(centre, horizontal, Pass::Side);
        // A lift of 0.3 and a vertical part of -0.2 give one downward motion of 0.5.
        const float down = lifted + std::max(-vertical, 0.0f);
        if (down > 0.0f) Slide(centre, -kUp * down, Pass::Down);

        r.centre = centre;
        r.flags = flags_;
        r.walkableGround = walkableGround_;
        return r;
    }

  private:
    enum class Pass { Up, Side, Down };

    struct Hit {
        bool hit = false;
        float distance = 0.0f;
        btVector3 point;
        btVector3 normal;
        ColliderId collider;
    };

    // Sweeps the upright grown capsule and gives the distance to the closest hit, leaving the
    // centre alone. A motion too short to have a direction counts as no hit, which also avoids
    // dividing by zero.
    Hit Cast(const btVector3& from, const btVector3& delta) const {
        Hit h;
        const float length = delta.length();
        if (length < 1e-7f) return h;
        ClosestSweepCallback cb(w_, filter_, delta / length, true);
        w_.world->convexSweepTest(rec_.sweepShape.get(), btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), from + delta), cb);
        if (!cb.collider) return h;
        // Bullet reports the hit as a fraction of the sweep, so 0.25 of a 2 unit motion is a
        // distance of 0.5.
        h = {true, cb.m_closestHitFraction * length, cb.point, cb.normal, cb.collider};
        return h;
    }

    void Record(const Hit& h, Pass pass) {
        const float ny = h.normal.y();
        // The small tolerance keeps a slope exactly at the limit walkable despite rounding. The
        // test for a positive y keeps vertical walls out when the limit is 90 and the cosine is
        // about zero.
        const bool walkable = ny > 0.0f && ny >= cosSlope_ - 1e-4f;
        switch (pass) {
            case Pass::Up:
                flags_ |= kCollidedAbove;
                break;
            case Pass::Side:
                flags_ |= walkable ? kCollidedBelow : (ny < -0.7f ? kCollidedAbove : kCollidedSides);
                break;
            case Pass::Down:
                // A slope too steep to walk on still counts as below here: a normal with y 0.3
                // sets kCollidedBelow, while walkableGround_ stays false. Move relies on that
                // difference when it decides whether to redo the move.
                flags_ |= ny > 0.05f ? kCollidedBelow : kCollidedSides;
                break;
        }
        ControllerHit out;
        // This is the direction of the whole requested displacement, even for a hit met while
        // sliding or lifting. The length is the path covered so far in this run, lift included, so
        // callers must add to travelled_ before they record a hit.
        out.moveDirection = requested_;
        out.moveLength = travelled_;
        out.point = FromBt(h.point);
        out.normal = FromBt(h.normal);
        out.collider = h.collider;
        if (const ColliderRecord* c = w_.colliders.Get(h.collider)) {
            out.body = c->body;
            out.colliderUser = c->desc.userId;
            if (const BodyRecord* b = w_.bodies.Get(c->body)) out.bodyUser = b->userId;
        }
        rec_.hits.push_back(out);
    }

    // Moves straight along delta up to the first contact; returns the distance moved.
    float Sweep(btVector3& centre, const btVector3& delta, Pass pass) {
        const Hit h = Cast(centre, delta);
        const float length = delta.length();
        // A hit at 0.3 allows 0.299 of movement. One closer than the contact offset would give a
        // negative distance, and the bound at zero keeps the capsule from moving backwards.
        const float moved = h.hit ? std::max(0.0f, h.distance - kContactOffset) : length;
        if (length > 0.0f) centre += delta * (moved / length);
        travelled_ += moved;
        if (h.hit) Record(h, pass);
        return moved;
    }

    // Repeats cast, advance and redirect until the motion is used up, blocked or out of
    // iterations; what is left then is dropped.
    void Slide(btVector3& centre, const btVector3& motion, Pass pass) {
        btVector3 remaining = motion;
        const float total = motion.length();
        if (total < 1e-6f) return;
        const btVector3 first = motion / total;
        for (int i = 0; i < kMaxSlides; ++i) {
            const float length = remaining.length();
            if (length < 1e-6f) return;
            const btVector3 dir = remaining / length;
            const Hit h = Cast(centre, remaining);
            if (!h.hit) {
                centre += remaining;
                travelled_ += length;
                return;
            }
            const float moved = std::max(0.0f, h.distance - kContactOffset);
            centre += dir * moved;
            travelled_ += moved;
            Record(h, pass);

            btVector3 n = h.normal;
            const bool walkable = n.y() > 0.0f && n.y() >= cosSlope_ - 1e-4f;
            if (pass == Pass::Down) {
                if (walkable) {
                    // Ending the pass here is what lets a controller stand still on a gentle slope
                    // instead of creeping down it.
                    walkableGround_ = true;
                    return;
                }
            } else if (!walkable) {
                // Too steep, or overhanging: a vertical wall for sideways motion.
                n.setY(0);
                // A normal that points straight down, as from a flat ceiling, leaves no sideways
                // direction to slide along.
                if (n.length2() < 1e-8f) return;
                n.normalize();
            }
            remaining = dir * (length - moved);
            // Removes the part of the motion that goes into the surface. With (0.6, 0, 0) left and
            // a wall normal of (-0.707, 0, 0.707), the dot product is -0.424 and the rest becomes
            // (0.3, 0, 0.3). A walkable normal keeps its y, so the same step adds the upward part
            // that climbs a slope.
            remaining -= n * remaining.dot(n);
            // Stops once the slide no longer gains in the original direction, so a corner cannot
            // turn the capsule back or make it bounce between two walls.
            if (remaining.dot(first) <= 1e-6f) return;
        }
    }

    WorldImpl& w_;
    ControllerRecord& rec_;
    ColliderRecord& capsule_;
    Vector3 requested_;
    QueryFilter filter_;
    float cosSlope_ = 0.7071f;
    std::uint32_t flags_ = 0;
    bool walkableGround_ = false;
    float travelled_ = 0.0f;
};

// The description's position is a reference point and the capsule's centre lies at position plus
// center; Move applies the reverse when it stores its result.
void PlaceCapsule(WorldImpl& w, ControllerRecord& rec) {
    ColliderRecord* c = w.Collider(rec.collider);
    if (!c || !c->object) return;
    c->object->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), ToBt(rec.desc.position + rec.desc.center)));
    // Bullet finds objects through their bounding boxes, so after a change of transform the box
    // must follow or queries would look in the old place.
    if (c->inWorld) w.world->updateSingleAabb(c->object.get());
}

// Rebuilds the capsule and its grown copy after a change of size.
void RebuildCapsule(WorldImpl& w, ControllerRecord& rec) {
    ColliderRecord* c = w.Collider(rec.collider);
    if (!c) return;
    w.RemoveObjectFromWorld(*c);
    // The object holds a plain pointer to its shape, so it is detached before BuildShape replaces
    // the shape.
    if (c->object) c->object->setCollisionShape(nullptr);
    c->desc.shape = ColliderShape::Capsule(rec.desc.radius, rec.desc.height);
    c->desc.layer = rec.desc.layer;
    BuildShape(*c);
    w.TagShape(rec.collider, *c);
    const float segment = 2.0f * CapsuleHalfSegment(rec.desc.radius, rec.desc.height);
    // Only the radius grows while the segment stays the same, so the sweep shape stands out by the
    // skin width on every side, top and bottom included.
    rec.sweepShape = std::make_unique<btCapsuleShape>(rec.desc.radius + rec.desc.skinWidth, segment);
    w.UpdateColliderObject(rec.collider, *c);
    PlaceCapsule(w, rec);
}

// Logs an invalid handle under the caller's name and returns null. The getters look the record up
// directly instead and answer with a default without logging.
ControllerRecord* FindController(WorldImpl& w, ControllerId id, std::string_view caller) {
    ControllerRecord* rec = w.controllers.Get(id);
    if (!rec) Debug::LogError("PhysicsWorld::{}: the controller handle is not valid", caller);
    return rec;
}

}  // namespace

ControllerId PhysicsWorld::CreateController(const CharacterControllerDesc& desc) {
    WorldImpl& w = *impl_;
    if (desc.layer < 0 || desc.layer >= kPhysicsLayerCount) {
        Debug::LogError("PhysicsWorld::CreateController: layer {} must lie in [0, 31]", desc.layer);
        return {};
    }
    ControllerRecord rec;
    rec.desc = Sanitized(desc);
    // The two records refer to each other, so the controller goes in first to obtain the id its
    // capsule needs. The local record has been moved from, hence the fresh lookup.
    const ControllerId id = w.controllers.Insert(std::move(rec));
    ControllerRecord& r = *w.controllers.Get(id);

    ColliderRecord capsule;
    capsule.desc.shape = ColliderShape::Capsule(r.desc.radius, r.desc.height);
    capsule.desc.layer = r.desc.layer;
    capsule.desc.userId = r.desc.userId;
    capsule.desc.enabled = r.desc.enabled;
    capsule.controller = id;
    r.collider = w.colliders.Insert(std::move(capsule));
    // Needs r.collider to be set, since it finds the capsule through that handle.
    RebuildCapsule(w, r);
    return id;
}

void PhysicsWorld::DestroyController(ControllerId controller) {
    WorldImpl& w = *impl_;
    ControllerRecord* rec = w.controllers.Get(controller);
    if (!rec) return;
    // The collider goes first, because its handle is read from the controller record that is
    // erased next.
    w.DestroyColliderRecord(rec->collider, false);
    w.controllers.Erase(controller);
}

bool PhysicsWorld::IsValid(ControllerId controller) const {
    return impl_->controllers.Get(controller) != nullptr;
}

ColliderId PhysicsWorld::GetControllerCollider(ControllerId controller) const {
    const ControllerRecord* rec = impl_->controllers.Get(controller);
    return rec ? rec->collider : ColliderId{};
}

std::uint32_t PhysicsWorld::Move(ControllerId controller, Vector3 displacement, float deltaTime,
                                 FunctionRef<void(const ControllerHit&)> onHit) {
    WorldImpl& w = *impl_;
    ControllerRecord* rec = FindController(w, controller, "Move");
    if (!rec) return kCollidedNone;
    ColliderRecord* capsule = w.Collider(rec->collider);
    if (!capsule || !capsule->desc.enabled) return kCollidedNone;
    if (!std::isfinite(displacement.x) || !std::isfinite(displacement.y) || !std::isfinite(displacement.z)) {
        Debug::LogError("PhysicsWorld::Move: the displacement is not finite");
        return rec->flags;
    }

    const btVector3 start = ToBt(rec->desc.position + rec->desc.center);
    btVector3 centre = start;
    ControllerMove move(w, *rec, *capsule, displacement);
    move.Recover(centre);
    // A displacement below the minimum skips Run, which would otherwise clear the list, and the
    // previous move's hits would be reported again.
    rec->hits.clear();
    if (displacement.magnitude() >= rec->desc.minMoveDistance) {
        const btVector3 d = ToBt(displacement);
        const bool sideways = d.x() * d.x() + d.z() * d.z() > 1e-12f;
        const float step = rec->grounded && sideways ? rec->desc.stepOffset : 0.0f;
        ControllerMove::Result r = move.Run(centre, d, step);
        // If the start is at y 1.0 and the lifted run ends at 1.2 with no walkable ground, the
        // gain came from the lift alone or a steep surface, so the run is repeated from the same
        // recovered centre with no lift.
        if (step > 0.0f && !r.walkableGround && r.centre.y() > start.y() + 1e-4f)
            r = move.Run(centre, d, 0.0f);
        centre = r.centre;
        rec->flags = r.flags;
        rec->grounded = (r.flags & kCollidedBelow) != 0;
    }
    rec->desc.position = FromBt(centre) - rec->desc.center;
    // Measures what the capsule really did, including the recovery push, so a blocked move gives a
    // lower speed than requested. A time step of zero or less gives zero.
    rec->velocity = deltaTime > 0.0f ? FromBt(centre - start) / deltaTime : Vector3{};
    PlaceCapsule(w, *rec);
    // Copied now because a callback may destroy the controller and leave rec dangling.
    const std::uint32_t flags = rec->flags;

    // Report the hits; a callback may change the world, so the record is looked up again each time.
    if (onHit) {
        for (std::size_t i = 0;; ++i) {
            ControllerRecord* current = w.controllers.Get(controller);
            if (!current || i >= current->hits.size()) break;
            // Passed as a copy, since a callback that moves this controller again clears and
            // refills the list.
            const ControllerHit hit = current->hits[i];
            onHit(hit);
        }
    }
    return flags;
}

bool PhysicsWorld::IsGrounded(ControllerId controller) const {
    const ControllerRecord* rec = impl_->controllers.Get(controller);
    return rec && rec->grounded;
}

Vector3 PhysicsWorld::GetControllerVelocity(ControllerId controller) const {
    const ControllerRecord* rec = impl_->controllers.Get(controller);
    return rec ? rec->velocity : Vector3{};
}

std::uint32_t PhysicsWorld::GetControllerCollisionFlags(ControllerId controller) const {
    const ControllerRecord* rec = impl_->controllers.Get(controller);
    return rec ? rec->flags : kCollidedNone;
}

// Teleports without a sweep. Flags and ground state stay from the last move, and an overlap at the
// new place is resolved by the next Move.
void PhysicsWorld::SetControllerPosition(ControllerId controller, Vector3 position) {
    ControllerRecord* rec = FindController(*impl_, controller, "SetControllerPosition");
    if (!rec) return;
    rec->desc.position = position;
    rec->velocity = {};
    PlaceCapsule(*impl_, *rec);
}

Vector3 PhysicsWorld::GetControllerPosition(ControllerId controller) const {
    const ControllerRecord* rec = impl_->controllers.Get(controller);
    return rec ? rec->desc.position : Vector3{};
}

void PhysicsWorld::SetControllerEnabled(ControllerId controller, bool enabled) {
    WorldImpl& w = *impl_;
    ControllerRecord* rec = FindController(w, controller, "SetControllerEnabled");
    ColliderRecord* c = rec ? w.Collider(rec->collider) : nullptr;
    // Leaving early when nothing changes keeps the object from being added to or removed from the
    // world twice.
    if (!c || c->desc.enabled == enabled) return;
    rec->desc.enabled = enabled;
    // Move checks the collider's copy and IsControllerEnabled reads the controller's, so both must
    // change together.
    c->desc.enabled = enabled;
    if (enabled) {
        PlaceCapsule(w, *rec);
        w.AddObjectToWorld(*c);
    } else {
        w.RemoveObjectFromWorld(*c);
        rec->velocity = {};
    }
}

bool PhysicsWorld::IsControllerEnabled(ControllerId controller) const {
    const ControllerRecord* rec = impl_->controllers.Get(controller);
    return rec && rec->desc.enabled;
}

namespace {

template <class Change>
void ChangeController(WorldImpl& w, ControllerId id, std::string_view caller, Change&& change) {
    ControllerRecord* rec = FindController(w, id, caller);
    if (!rec) return;
    change(rec->desc);
    rec->desc = Sanitized(rec->desc);
    RebuildCapsule(w, *rec);
}

}  // namespace

void PhysicsWorld::SetControllerHeight(ControllerId controller, float height) {
    ChangeController(*impl_, controller, "SetControllerHeight",
                     [&](CharacterControllerDesc& d) { d.height = height; });
}

void PhysicsWorld::SetControllerRadius(ControllerId controller, float radius) {
    ChangeController(*impl_, controller, "SetControllerRadius",
                     [&](CharacterControllerDesc& d) { d.radius = radius; });
}

void PhysicsWorld::SetControllerCenter(ControllerId controller, Vector3 center) {
    ChangeController(*impl_, controller, "SetControllerCenter",
                     [&](CharacterControllerDesc& d) { d.center = center; });
}

void PhysicsWorld::SetControllerSlopeLimit(ControllerId controller, float degrees) {
    ControllerRecord* rec = FindController(*impl_, controller, "SetControllerSlopeLimit");
    if (rec) rec->desc.slopeLimit = std::clamp(degrees, 0.0f, 90.0f);
}

void PhysicsWorld::SetControllerStepOffset(ControllerId controller, float stepOffset) {
    ControllerRecord* rec = FindController(*impl_, controller, "SetControllerStepOffset");
    // No rebuild is needed, because neither capsule shape depends on the step offset.
    if (rec) rec->desc.stepOffset = std::clamp(stepOffset, 0.0f, rec->desc.height);
}

void PhysicsWorld::SetControllerSkinWidth(ControllerId controller, float skinWidth) {
    ChangeController(*impl_, controller, "SetControllerSkinWidth",
                     [&](CharacterControllerDesc& d) { d.skinWidth = skinWidth; });
}

void PhysicsWorld::SetControllerMinMoveDistance(ControllerId controller, float minMoveDistance) {
    ControllerRecord* rec = FindController(*impl_, controller, "SetControllerMinMoveDistance");
    if (rec)
        rec->desc.minMoveDistance = std::isfinite(minMoveDistance) ? std::max(minMoveDistance, 0.0f) : 0.0f;
}

void PhysicsWorld::SetControllerLayer(ControllerId controller, int layer) {
    // Checked here because Sanitized leaves the layer as it is.
    if (layer < 0 || layer >= kPhysicsLayerCount) {
        Debug::LogError("PhysicsWorld::SetControllerLayer: layer {} must lie in [0, 31]", layer);
        return;
    }
    ChangeController(*impl_, controller, "SetControllerLayer",
                     [&](CharacterControllerDesc& d) { d.layer = layer; });
}

// The pointer shows the live, repaired description, so it follows later changes and must not be
// kept after the controller is destroyed.
const CharacterControllerDesc* PhysicsWorld::GetControllerDesc(ControllerId controller) const {
    const ControllerRecord* rec = impl_->controllers.Get(controller);
    return rec ? &rec->desc : nullptr;
}

}  // namespace engine
