#pragma once
// One physics scene on Bullet: bodies with colliders, queries, contact and trigger events, character
// controllers, joints and raycast vehicles, all addressed by small handles. Nothing here knows about
// game objects; each body and collider carries an opaque user id that the component layer maps back to
// its components. Units are metres, seconds and kilograms; y is up.
//
// A frame's physics: the caller applies its forces and moves, calls Step(dt) once per fixed step, then
// drains Events(). Calls with a handle that is no longer valid are ignored (setters log an error;
// getters return a neutral value).

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BodyDesc.h"
#include "engine/physics/CharacterControllerDesc.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/FunctionRef.h"
#include "engine/physics/JointDesc.h"
#include "engine/physics/PhysicsEvent.h"
#include "engine/physics/PhysicsHit.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Pose.h"
#include "engine/physics/VehicleDesc.h"

namespace engine {

namespace detail {
struct WorldImpl;
}

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- Simulation -------------------------------------------------------------------------------
    // Advances by dt seconds in one step and rebuilds Events(). A dt of zero or less does nothing.
    void Step(float dt);
    void SetGravity(Vector3 gravity);
    Vector3 GetGravity() const;

    // ---- Layers and ignored pairs -----------------------------------------------------------------
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Stops (or restarts) collisions between two colliders. On a body with several solid colliders
    // this holds for that one collider only.
    void IgnoreCollision(ColliderId a, ColliderId b, bool ignore = true);
    bool GetIgnoreCollision(ColliderId a, ColliderId b) const;

    // ---- Events of the last step ------------------------------------------------------------------
    // Valid until the next Step. Stay events repeat every step while a pair touches.
    const std::vector<PhysicsEvent>& Events() const;
    std::span<const ContactPoint> Contacts(const PhysicsEvent& event) const;

    // ---- Bodies -----------------------------------------------------------------------------------
    BodyId CreateBody(const BodyDesc& desc);
    // Removes the body with its colliders, its joints and its vehicle.
    void DestroyBody(BodyId body);
    bool IsValid(BodyId body) const;
    BodyType GetBodyType(BodyId body) const;
    std::uint64_t GetBodyUserId(BodyId body) const;
    std::span<const ColliderId> GetBodyColliders(BodyId body) const;

    // Teleports: no velocity is derived from the jump, and the broad phase sees the new place at once.
    void SetBodyPose(BodyId body, const Pose& pose);
    Pose GetBodyPose(BodyId body) const;
    // The pose to draw between fixed steps: alpha in [0, 1] is how far the frame is past the last step,
    // as a fraction of it. Interpolate blends from the previous step's pose, Extrapolate runs ahead along
    // the velocity, None gives the last step's pose.
    Pose GetRenderPose(BodyId body, float alpha) const;

    // Kinematic bodies travel to the target during the next step, pushing dynamic bodies in the way;
    // dynamic bodies are placed there at the start of the next step, keeping their velocity.
    void MovePosition(BodyId body, Vector3 position);
    void MoveRotation(BodyId body, Quaternion rotation);

    void SetMass(BodyId body, float mass);
    float GetMass(BodyId body) const;
    // Drag slows the body every step: velocity *= 1 / (1 + dt * drag); angular drag likewise.
    void SetDrag(BodyId body, float drag);
    float GetDrag(BodyId body) const;
    void SetAngularDrag(BodyId body, float angularDrag);
    float GetAngularDrag(BodyId body) const;
    // A kinematic body is moved only by the caller, ignores forces and pushes dynamic bodies.
    void SetKinematic(BodyId body, bool kinematic);
    bool IsKinematic(BodyId body) const;
    void SetUseGravity(BodyId body, bool useGravity);
    bool GetUseGravity(BodyId body) const;
    void SetInterpolation(BodyId body, RigidbodyInterpolation mode);
    RigidbodyInterpolation GetInterpolation(BodyId body) const;
    void SetConstraints(BodyId body, std::uint32_t constraints);
    std::uint32_t GetConstraints(BodyId body) const;
    void SetCollisionDetection(BodyId body, CollisionDetectionMode mode);
    CollisionDetectionMode GetCollisionDetection(BodyId body) const;

    void SetVelocity(BodyId body, Vector3 velocity);
    Vector3 GetVelocity(BodyId body) const;
    // Radians per second about each world axis.
    void SetAngularVelocity(BodyId body, Vector3 angularVelocity);
    Vector3 GetAngularVelocity(BodyId body) const;
    // Velocity of a world point moving with the body.
    Vector3 GetPointVelocity(BodyId body, Vector3 worldPoint) const;
    Vector3 GetWorldCenterOfMass(BodyId body) const;

    bool IsSleeping(BodyId body) const;
    void Sleep(BodyId body);
    void WakeUp(BodyId body);

    // ---- Forces (see ForceMode for the four modes; kinematic and static bodies ignore them) -------
    void AddForce(BodyId body, Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(BodyId body, Vector3 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(BodyId body, Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(BodyId body, Vector3 localTorque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(BodyId body, Vector3 force, Vector3 worldPoint,
                            ForceMode mode = ForceMode::Force);
    // An explosion at `position`. Let p be the point of the body's solid colliders closest to the
    // explosion (its centre of mass when it has none) and d its distance from the explosion:
    //   - with radius > 0, a body with d > radius is untouched;
    //   - the magnitude is force * (1 - d / radius), or force when radius <= 0 (linear falloff);
    //   - the direction runs from (position - up * upwardsModifier) to p, so a positive modifier lifts;
    //     when p coincides with that point the push is straight up;
    //   - it is applied at p in the given mode, so an off-centre hit also spins the body.
    void AddExplosionForce(BodyId body, float force, Vector3 position, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // ---- Colliders --------------------------------------------------------------------------------
    // Attaches a collider to a body. Fails (invalid handle, error logged) for a bad shape, or a mesh
    // on a rigid body.
    ColliderId AddCollider(BodyId body, const ColliderDesc& desc);
    void RemoveCollider(ColliderId collider);
    bool IsValid(ColliderId collider) const;
    // The collider's body; invalid for a character controller's capsule.
    BodyId GetColliderBody(ColliderId collider) const;
    ControllerId GetColliderController(ColliderId collider) const;
    std::uint64_t GetColliderUserId(ColliderId collider) const;
    void SetColliderEnabled(ColliderId collider, bool enabled);
    bool IsColliderEnabled(ColliderId collider) const;
    void SetColliderTrigger(ColliderId collider, bool isTrigger);
    bool IsColliderTrigger(ColliderId collider) const;
    void SetColliderLayer(ColliderId collider, int layer);
    int GetColliderLayer(ColliderId collider) const;
    void SetColliderShape(ColliderId collider, const ColliderShape& shape);
    void SetColliderLocalPose(ColliderId collider, const Pose& localPose);
    void SetColliderMaterial(ColliderId collider, const PhysicsMaterial& material);
    // The point of the collider closest to worldPoint (worldPoint itself when inside).
    Vector3 ClosestPoint(ColliderId collider, Vector3 worldPoint) const;

    // ---- Queries ----------------------------------------------------------------------------------
    // Only enabled colliders on layers in `mask` are seen; triggers per `triggers`.
    //
    // Starting inside: a ray never hits a box, sphere or capsule that contains its origin (it can still
    // hit other colliders behind). Triangle meshes are two-sided and have no inside. A sphere cast whose
    // sphere already overlaps a collider at the start reports that collider at distance 0, with the
    // normal opposite to the cast direction and the point at the cast origin.
    bool Raycast(Vector3 origin, Vector3 direction, PhysicsHit& hit, float maxDistance = kInfiniteDistance,
                 PhysicsLayerMask mask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // Every collider the ray meets, nearest first (one hit per collider). Returns the count.
    int RaycastAll(Vector3 origin, Vector3 direction, std::vector<PhysicsHit>& hits,
                   float maxDistance = kInfiniteDistance, PhysicsLayerMask mask = kDefaultRaycastLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, PhysicsHit& hit,
                    float maxDistance = kInfiniteDistance, PhysicsLayerMask mask = kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // Colliders overlapping the sphere (touching at a single point does not count). Returns the count.
    int OverlapSphere(Vector3 center, float radius, std::vector<ColliderId>& colliders,
                      PhysicsLayerMask mask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    bool CheckSphere(Vector3 center, float radius, PhysicsLayerMask mask = kDefaultRaycastLayers,
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // A capsule between the centres of its two end spheres.
    int OverlapCapsule(Vector3 point0, Vector3 point1, float radius, std::vector<ColliderId>& colliders,
                       PhysicsLayerMask mask = kAllLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    bool CheckCapsule(Vector3 point0, Vector3 point1, float radius,
                      PhysicsLayerMask mask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // What UseGlobal means (true until changed).
    void SetQueriesHitTriggers(bool hit);
    bool GetQueriesHitTriggers() const;

    // ---- Character controllers --------------------------------------------------------------------
    ControllerId CreateController(const CharacterControllerDesc& desc);
    void DestroyController(ControllerId controller);
    bool IsValid(ControllerId controller) const;
    // The capsule as a collider: what events and query hits name.
    ColliderId GetControllerCollider(ControllerId controller) const;
    // Moves by displacement, sliding along what is in the way, and calls onHit for every contact met
    // (after the move has been resolved, before Move returns). Skipped while disabled. deltaTime only
    // serves to measure the velocity. Returns the sides that touched something.
    std::uint32_t Move(ControllerId controller, Vector3 displacement, float deltaTime,
                       FunctionRef<void(const ControllerHit&)> onHit = {});
    bool IsGrounded(ControllerId controller) const;
    Vector3 GetControllerVelocity(ControllerId controller) const;
    std::uint32_t GetControllerCollisionFlags(ControllerId controller) const;
    // Teleports the controller (allowed while disabled; no hits are reported).
    void SetControllerPosition(ControllerId controller, Vector3 position);
    Vector3 GetControllerPosition(ControllerId controller) const;
    // A disabled controller is out of the world: nothing hits it and Move does nothing.
    void SetControllerEnabled(ControllerId controller, bool enabled);
    bool IsControllerEnabled(ControllerId controller) const;
    void SetControllerHeight(ControllerId controller, float height);
    void SetControllerRadius(ControllerId controller, float radius);
    void SetControllerCenter(ControllerId controller, Vector3 center);
    void SetControllerSlopeLimit(ControllerId controller, float degrees);
    void SetControllerStepOffset(ControllerId controller, float stepOffset);
    void SetControllerSkinWidth(ControllerId controller, float skinWidth);
    void SetControllerMinMoveDistance(ControllerId controller, float minMoveDistance);
    void SetControllerLayer(ControllerId controller, int layer);
    const CharacterControllerDesc* GetControllerDesc(ControllerId controller) const;

    // ---- Joints -----------------------------------------------------------------------------------
    JointId CreateJoint(const JointDesc& desc);
    void DestroyJoint(JointId joint);
    bool IsValid(JointId joint) const;
    // Re-attaches the joint's other side (invalid = the world), holding the bodies where they are now.
    void SetJointConnectedBody(JointId joint, BodyId connectedBody);
    BodyId GetJointConnectedBody(JointId joint) const;

    // ---- Vehicles ---------------------------------------------------------------------------------
    VehicleId CreateVehicle(const VehicleDesc& desc);
    void DestroyVehicle(VehicleId vehicle);
    bool IsValid(VehicleId vehicle) const;
    // engineForce (N) is shared among the driven wheels, brakeForce (N) acts on each braked wheel,
    // steering (degrees, positive turns right) turns the steered wheels. They hold until changed.
    void SetVehicleControls(VehicleId vehicle, float engineForce, float brakeForce, float steeringDegrees);
    // Signed: negative while rolling backwards.
    float GetVehicleSpeedKmh(VehicleId vehicle) const;
    int GetWheelCount(VehicleId vehicle) const;
    WheelState GetWheelState(VehicleId vehicle, int wheel) const;

  private:
    std::unique_ptr<detail::WorldImpl> impl_;
};

}  // namespace engine
