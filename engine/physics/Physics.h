#pragma once
// Scene queries and global physics settings, over the colliders of every loaded scene.
//
// Queries see enabled colliders on the layers of `layerMask`; trigger colliders per
// QueryTriggerInteraction (UseGlobal follows queriesHitTriggers, true until changed). Results point at
// components and are valid until objects are destroyed; keep a Ref<T> of anything needed later.
// Colliders added, enabled or disabled are seen at once; transform and layer changes made by game code
// reach the world with the next physics step, or at once through SyncTransforms.
//
// Starting inside: a ray never hits a box, sphere, capsule or character controller that contains its
// origin (it still hits what lies behind); triangle meshes are two-sided and have no inside. A sphere cast
// whose sphere already overlaps a collider at its start reports that collider at distance 0, with the
// normal opposite to the cast direction and the point at the origin. Overlap tests count a collider that
// contains the whole query shape.
//
// The "out" overloads clear and fill a caller's vector, so a caller that keeps the vector allocates
// nothing per query.

#include <limits>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsWorld;

class Physics {
  public:
    static constexpr LayerMask DefaultRaycastLayers{kDefaultRaycastLayers};
    static constexpr LayerMask AllLayers{kAllLayers};
    static constexpr int IgnoreRaycastLayer = kIgnoreRaycastLayer;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // ---- Rays -------------------------------------------------------------------------------------
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        LayerMask layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        LayerMask layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        LayerMask layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider on the ray, nearest first, one hit each.
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Infinity,
        LayerMask layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits,
                          float maxDistance = Infinity, LayerMask layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // ---- Sweeps and overlaps ----------------------------------------------------------------------
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Infinity, LayerMask layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapSphere(
        Vector3 center, float radius, LayerMask layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& results,
                             LayerMask layerMask = AllLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 center, float radius, LayerMask layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A capsule between the centres of its two end spheres.
    static std::vector<Collider*> OverlapCapsule(
        Vector3 point0, Vector3 point1, float radius, LayerMask layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapCapsule(Vector3 point0, Vector3 point1, float radius, std::vector<Collider*>& results,
                              LayerMask layerMask = AllLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckCapsule(Vector3 point0, Vector3 point1, float radius,
                             LayerMask layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // ---- Collision filtering ----------------------------------------------------------------------
    // The layer collision matrix: every pair of layers collides until told otherwise.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Stops (or restarts) contacts between two colliders, kept while both components exist (also across
    // disabling and re-enabling them).
    static void IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* collider1, const Collider* collider2);

    // Pushes transform and layer changes made since the last physics step into the world now, so that
    // the next query sees them (otherwise they arrive with the next step).
    static void SyncTransforms();

    // ---- Settings ---------------------------------------------------------------------------------
    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The world behind the components, for engine modules built on PhysicsWorld (the vehicle kit takes
    // a Rigidbody's bodyId() to it). Game code uses the components and the queries above.
    static PhysicsWorld& world();

    // ---- Tools ------------------------------------------------------------------------------------
    // Appends the enabled colliders of active objects in `scene` that have no Rigidbody (character
    // controllers excluded), in hierarchy order: the level geometry a navigation bake reads through
    // Collider::worldShape and worldPose.
    static void GetStaticColliders(Scene scene, std::vector<Collider*>& out);
};

}  // namespace engine
