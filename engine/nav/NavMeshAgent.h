#pragma once
// A character that walks the navigation mesh of its scene's NavMeshSurface: it follows paths to its
// destination, steers round other agents and moves its transform (and turns it towards its motion at
// angularSpeed degrees per second).
//
// Stepping: the crowds are stepped once per frame with the game delta, after Update and routines (the
// engine's animation hook, ahead of the animation systems), so destinations set in Update act the same
// frame and LateUpdate sees the moved transforms. Nothing moves at time scale 0.
//
// The tuning fields may be changed at any time; they reach the crowd before its next step. Moving the
// transform from outside (with updatePosition set) puts the agent at the new place, keeping its
// destination. An agent that is disabled, or not within reach of a mesh, is off the mesh: it does not
// move, SetDestination fails and hasPath is false. Warp works whether the agent is enabled or not.

#include "engine/core/Behaviour.h"
#include "engine/nav/NavAgentHandle.h"
#include "engine/nav/NavAgentParams.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMeshSurface;
class NavCrowd;
namespace detail {
class NavWorld;
}

ENGINE_DECLARE_ENUM(NavAvoidance);

class NavMeshAgent : public Behaviour {
    ENGINE_CLASS(NavMeshAgent, Behaviour)

  public:
    ~NavMeshAgent() override;

    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    float radius = 0.5f;
    float height = 2.0f;
    // Height of the transform above the mesh surface.
    float baseOffset = 0.0f;
    int areaMask = NavArea::kAllAreas;
    NavAvoidance obstacleAvoidance = NavAvoidance::Medium;
    // Stopped: the agent brakes to rest and keeps its path; clearing it resumes the path.
    bool isStopped = false;
    // When false the agent still simulates (nextPosition) but leaves the transform's position or
    // rotation alone.
    bool updatePosition = true;
    bool updateRotation = true;

    // Asks for a path to the mesh point nearest to target. False, with nothing changed, when the agent
    // is off the mesh or no polygon of its areas is near target.
    bool SetDestination(Vector3 target);
    // The last destination set, as put on the mesh (the agent's position when it has none).
    Vector3 destination() const;
    // Moves the agent (and the transform) to the mesh point nearest to position and clears its path,
    // whether the agent is enabled or not. False, with nothing moved, when no mesh is near position.
    bool Warp(Vector3 position);
    void ResetPath();

    Vector3 velocity() const;
    Vector3 desiredVelocity() const;
    // The simulated position on the mesh (the transform follows it while updatePosition is set).
    Vector3 nextPosition() const;
    // The next corner of the path.
    Vector3 steeringTarget() const;
    // Length of the path still ahead: 0 with no path, infinity while it is being searched.
    float remainingDistance() const;
    bool hasPath() const;
    bool pathPending() const;
    NavMeshPathStatus pathStatus() const;
    bool isOnNavMesh() const;
    // The tuning as the crowd sees it.
    NavAgentParams params() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class detail::NavWorld;

    // Joins the crowd of a surface near the transform when not in one (or in one that is gone); the new
    // crowd agent is disabled.
    bool Bind();
    // Binds, puts the crowd agent where the transform is and enables it.
    void Activate();
    void SyncParams();
    void Unbind();
    NavCrowd* crowd() const;
    Vector3 MeshPosition() const;
    // The frame step: before the crowd steps (tuning, outside moves) and after it (the transform).
    void BeforeStep();
    void AfterStep(float dt);
    void WriteTransform(Vector3 meshPosition);

    Ref<NavMeshSurface> surface_;
    NavAgentHandle handle_;
    NavAgentParams pushed_;
    int boundVersion_ = -1;
    int worldIndex_ = -1;
    Vector3 written_;  // where this agent last put the transform
    bool hasWritten_ = false;
};

}  // namespace engine
