#pragma once
// The physics module's part in the frame: it owns the one PhysicsWorld, maps the world's user ids back to
// components and keeps transforms and bodies in step. Only the physics components and Physics include it.
//
// Each fixed step:
//   OnFixedStep:      queued structure changes are applied (colliders looking for a body, joints), then
//                     every transform that game code changed since the last sync is pushed into the world
//                     (teleporting bodies, moving static colliders, resizing and re-posing colliders,
//                     following layer changes), then the world steps.
//   OnAfterFixedStep: awake dynamic bodies (and kinematic ones moved with MovePosition) write their poses
//                     into their transforms, parents before children; then the step's contact and trigger
//                     events reach the components of both objects.
// Each frame, OnAnimate writes the interpolated or extrapolated pose of bodies that ask for it, so
// LateUpdate and rendering see smooth motion between fixed steps.
//
// Change detection uses Transform::hasChanged: the sync clears it on the transforms it owns (those of
// rigid bodies and colliders) after reading them or writing them.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FunctionRef.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/ComponentRegistry.h"

namespace engine {
class CharacterController;
class Collider;
class Component;
class GameObject;
class Joint;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

class PhysicsSystem final : public EngineSystem {
  public:
    // The system, made and added to the frame on first use.
    static PhysicsSystem& Get();
    // The system when it exists; null before the first use and once it is torn down at exit.
    static PhysicsSystem* Existing();

    PhysicsSystem();
    ~PhysicsSystem() override;

    PhysicsWorld& world() { return *world_; }

    // ---- User ids ---------------------------------------------------------------------------------
    std::uint64_t RegisterCollider(Collider* collider) { return colliderIds_.Add(collider); }
    void UnregisterCollider(std::uint64_t id) { colliderIds_.Remove(id); }
    Collider* FindCollider(std::uint64_t id) const { return colliderIds_.Find(id); }
    std::uint64_t RegisterRigidbody(Rigidbody* body) { return bodyIds_.Add(body); }
    void UnregisterRigidbody(std::uint64_t id) { bodyIds_.Remove(id); }
    Rigidbody* FindRigidbody(std::uint64_t id) const { return bodyIds_.Find(id); }

    // ---- Components in the world ------------------------------------------------------------------
    void AddLive(Collider* collider);
    void RemoveLive(Collider* collider);
    void AddLive(Rigidbody* body);
    void RemoveLive(Rigidbody* body);
    void AddLive(Joint* joint);
    void RemoveLive(Joint* joint);

    // A collider whose body went away looks for its new one (a body further up, or none) at the next
    // Flush: by then colliders that were going away with the body have left.
    void QueueAttach(Collider* collider);
    void CancelAttach(Collider* collider);
    bool IsQueued(const Collider* collider) const;
    // Applies queued changes; queries call it so that they see the current structure.
    void Flush();
    // Pushes transform and layer changes into the world (before every step, and on request).
    void SyncTransforms() { SyncTransformsIntoWorld(); }

    // ---- Ignored pairs, kept by component so they survive a collider being rebuilt ---------------
    void SetIgnored(Collider* a, Collider* b, bool ignore);
    bool IsIgnored(const Collider* a, const Collider* b) const;
    // Re-applies the collider's ignored pairs to its (new) world handle.
    void ApplyIgnores(Collider* collider);

    // ---- Dispatch ---------------------------------------------------------------------------------
    // Calls f(component) for every component of the objects that hear about `collider`: its own object
    // and, for a collider on a child, its body's object. Receivers are gathered before the first call, so
    // callbacks may add, remove or destroy freely.
    void ForEachReceiver(Collider* collider, const char* what, FunctionRef<void(Component&)> f);
    // Every component of one object (skipped when the object is inactive or gone).
    void ForEachComponent(GameObject* object, const char* what, FunctionRef<void(Component&)> f);

    // A buffer for the hits of one CharacterController::Move (moves may nest through hit callbacks).
    std::vector<ControllerHit>& TakeHitBuffer();
    void ReleaseHitBuffer();

    // ---- The frame --------------------------------------------------------------------------------
    void OnFixedStep(float dt) override;
    void OnAfterFixedStep() override;
    void OnAnimate(float dt) override;
    void OnReset() override;

  private:
    struct IgnoredPair {
        Ref<Collider> a;
        Ref<Collider> b;
    };

    void SyncTransformsIntoWorld();
    void RefreshJoints();
    bool HasWrittenAncestor(const Rigidbody* body) const;
    void WritePosesBack();
    void DispatchEvents();
    void DispatchCollision(PhysicsEventType type, const PhysicsEvent& e);
    void DispatchTrigger(PhysicsEventType type, std::uint64_t userA, std::uint64_t userB);
    void Gather(GameObject* object, std::vector<Ref<Component>>& out) const;
    void CallAll(const std::vector<Ref<Component>>& receivers, const char* what,
                 FunctionRef<void(Component&)> f) const;

    std::unique_ptr<PhysicsWorld> world_;
    ComponentRegistry<Collider> colliderIds_;
    ComponentRegistry<Rigidbody> bodyIds_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Joint*> joints_;
    std::vector<Ref<Collider>> pendingAttach_;
    std::vector<IgnoredPair> ignored_;
    std::vector<ContactPoint> flipped_;  // contacts seen from side b of a pair
    // Receiver lists, one per nesting level (a callback may move a controller, which dispatches again).
    std::deque<std::vector<Ref<Component>>> scratch_;  // a deque keeps outer levels in place
    std::size_t scratchDepth_ = 0;
    std::uint32_t animateStamp_ = 0;
    std::deque<std::vector<ControllerHit>> hitBuffers_;
    std::size_t hitDepth_ = 0;
    std::vector<Collider*> rehome_;  // colliders whose nearest body changed, found during a sync

  public:
    // Scratch space for queries, which never nest.
    std::vector<PhysicsHit> hitScratch;
    std::vector<ColliderId> colliderScratch;
};

}  // namespace engine::detail
