#pragma once
// The inside of PhysicsWorld: the Bullet world and the records behind every handle. Only the physics
// module's .cpp files include this header.
//
// How records map onto Bullet:
// - A rigid body is one btRigidBody whose shape is its lone enabled solid collider's shape (when that
//   collider has no local rotation), else a compound of its enabled solid colliders, or an empty shape.
//   Bullet's body frame sits at the centre of mass; comOffset is that centre relative to the body's own
//   position, in the body's axes.
// - Every other collider is a standalone btCollisionObject: all colliders of static bodies, trigger
//   colliders of rigid bodies (moved with their body every step) and character controllers.
// - A btCollisionObject remembers its record in userIndex (slot), userIndex2 (kind), userIndex3
//   (generation). Shapes remember their collider in userIndex and the world in userPointer, which lets
//   the compound child filters find layers and ignored pairs.

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/physics/BodyDesc.h"
#include "engine/physics/CharacterControllerDesc.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/JointDesc.h"
#include "engine/physics/PhysicsHit.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/VehicleDesc.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/SlotMap.h"

namespace engine::detail {

enum ObjectKind : int { kObjectNone = 0, kObjectRigidBody = 1, kObjectCollider = 2 };

// How an object takes part in pair filtering.
enum class Motion { Static, Kinematic, Dynamic, Controller };

struct ColliderRecord {
    ColliderDesc desc;
    BodyId body;
    ControllerId controller;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::unique_ptr<btBvhTriangleMeshShape> meshShape;
    std::unique_ptr<btCollisionShape> shape;  // what Bullet collides (for meshes: scaled or the mesh itself)
    std::unique_ptr<btCollisionObject> object;  // standalone colliders only
    int childIndex = -1;                        // in the body's compound, while a solid child of it
    bool inWorld = false;                       // standalone object currently added to the world

    btCollisionShape* collisionShape() const { return shape ? shape.get() : meshShape.get(); }
};

struct BodyRecord {
    BodyType type = BodyType::Static;
    std::uint64_t userId = 0;
    Pose pose;  // static bodies; rigid bodies read their btRigidBody
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> emptyShape;
    btVector3 comOffset{0, 0, 0};
    btVector3 inertia{1, 1, 1};         // diagonal, about the centre of mass, for the dynamic mass
    std::vector<ColliderId> colliders;  // every collider attached to the body
    std::vector<ColliderId> children;   // the compound's children, in child order
    PhysicsLayerMask layerBits = 0;     // union of the children's layers
    PhysicsLayerMask collidesWith = 0;  // union of the children's rows of the collision matrix
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool kinematic = false;
    bool useGravity = true;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    std::uint32_t constraints = 0;
    CollisionDetectionMode collisionDetection = CollisionDetectionMode::Discrete;
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation;
    Pose previousPose;
    Vector3 stepStartVelocity;  // before the last step's solver: the speed of an impact
    bool inWorld = false;
    std::vector<JointId> joints;
    VehicleId vehicle;

    bool isRigid() const { return type == BodyType::Rigid; }
    bool isDynamic() const { return isRigid() && !kinematic; }
};

struct ControllerRecord {
    CharacterControllerDesc desc;
    ColliderId collider;
    std::unique_ptr<btCapsuleShape> sweepShape;  // the capsule grown by the skin width
    std::vector<ControllerHit> hits;             // met during the current Move, reported at its end
    bool grounded = false;
    Vector3 velocity;
    std::uint32_t flags = 0;
};

struct JointRecord {
    JointDesc desc;
    std::unique_ptr<btTypedConstraint> constraint;
};

class VehicleRaycaster;

struct VehicleRecord {
    VehicleDesc desc;
    btRaycastVehicle::btVehicleTuning tuning;
    std::unique_ptr<VehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    float engineForce = 0.0f;
    float brakeForce = 0.0f;
    float steeringDegrees = 0.0f;
};

// Resolved facts about one collider in a query, event or filter.
struct ColliderView {
    ColliderId id;
    const ColliderRecord* record = nullptr;
};

// The filter shared by ray, sweep and overlap queries.
struct QueryFilter {
    PhysicsLayerMask mask = kAllLayers;
    bool hitTriggers = true;
    const btCollisionObject* exclude = nullptr;  // a controller's own capsule, a vehicle's chassis
    ColliderId ignoredPartner;                   // skip colliders whose collision with this one is ignored
};

// One collider met by a ray, for RaycastAll.
struct RayHitRecord {
    ColliderId collider;
    float fraction = 1.0f;
    btVector3 normal{0, 0, 0};
};

class WorldDispatcher;
class WorldOverlapFilter;

struct WorldImpl {
    WorldImpl();
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    // Bullet's world (declared first, destroyed last).
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<WorldDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<WorldOverlapFilter> overlapFilter;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    SlotMap<BodyId, BodyRecord> bodies;
    SlotMap<ColliderId, ColliderRecord> colliders;
    SlotMap<ControllerId, ControllerRecord> controllers;
    SlotMap<JointId, JointRecord> joints;
    SlotMap<VehicleId, VehicleRecord> vehicles;

    std::array<PhysicsLayerMask, kPhysicsLayerCount> layerMatrix{};
    struct PairHash {
        std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& p) const {
            return std::hash<std::uint64_t>()(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
        }
    };
    std::unordered_set<std::pair<std::uint64_t, std::uint64_t>, PairHash> ignoredPairs;
    bool queriesHitTriggers = true;
    float lastStep = 0.02f;
    ContactTracker tracker;
    std::vector<RayHitRecord> rayScratch;

    // Records.
    BodyRecord* Body(BodyId id) { return bodies.Get(id); }
    ColliderRecord* Collider(ColliderId id) { return colliders.Get(id); }
    BodyRecord* Rigid(BodyId id, std::string_view caller);  // logs when id is not a live rigid body

    // Which collider a Bullet object (and child or triangle index) stands for.
    ColliderId ColliderOf(const btCollisionObject* object, int childIndex) const;
    BodyId BodyOf(const btCollisionObject* object) const;
    // The one collider an object stands for, or invalid for a rigid body with several solid colliders.
    ColliderId SoleCollider(const btCollisionObject* object) const;
    Motion MotionOf(const ColliderRecord& c) const;
    Motion MotionOfObject(const btCollisionObject* object) const;
    bool ObjectIsAwake(const btCollisionObject* object) const;
    bool ObjectsMayPair(const btCollisionObject* a, const btCollisionObject* b) const;
    bool CollidersMayCollide(const ColliderRecord& a, const ColliderRecord& b, ColliderId ida,
                             ColliderId idb) const;
    bool PairIgnored(ColliderId a, ColliderId b) const;
    static std::pair<std::uint64_t, std::uint64_t> PairKeyOf(ColliderId a, ColliderId b);
    // Passes the object-level part of a query filter.
    bool ObjectPassesQuery(const btCollisionObject* object, const QueryFilter& f) const;
    // Passes the collider-level part (layer, trigger) once the child is known.
    bool ColliderPassesQuery(ColliderId id, const QueryFilter& f) const;
    bool QueryHitsTriggers(QueryTriggerInteraction q) const {
        return q == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers
                                                       : q == QueryTriggerInteraction::Collide;
    }

    // Poses.
    btTransform PivotTransform(const BodyRecord& b) const;  // the body's own frame in world space
    btTransform ColliderWorldTransform(const ColliderRecord& c) const;
    void SetRigidPivot(BodyRecord& b, const btTransform& pivot, bool teleport);
    void SyncAttachedObjects(BodyRecord& b);  // trigger objects follow their rigid body

    // Structure changes.
    void AddObjectToWorld(ColliderRecord& c);
    void RemoveObjectFromWorld(ColliderRecord& c);
    void AddBodyToWorld(BodyRecord& b);
    void RemoveBodyFromWorld(BodyRecord& b);
    void RebuildRigid(BodyId id,
                      BodyRecord& b);  // compound, mass, centre of mass, flags; adds it to the world
    void ApplyRigidFlags(BodyRecord& b);
    void RefreshPairs(btCollisionObject* object);  // re-runs the pair filter for one object
    void RefreshAllPairs();
    void TagShape(ColliderId id, ColliderRecord& c);
    // Takes a rigid body out of the world and empties its compound, before its colliders change.
    void ClearCompound(BodyRecord& b);
    // Creates, updates or drops the collider's standalone object to match its description.
    void UpdateColliderObject(ColliderId id, ColliderRecord& c);
    void DestroyColliderRecord(ColliderId id, bool rebuildBody);
    void RecreateJoint(JointId id);
    void DestroyJointsOf(BodyRecord& b);
    void DestroyVehicleOf(BodyRecord& b);

    // Bounds for rays of unlimited length: the farthest point of the world from the origin.
    float ClampRayLength(const btVector3& origin, float maxDistance) const;

    // Called by Bullet before each internal step.
    void OnPreTick(float dt);
    void CollectEvents();
};

}  // namespace engine::detail
