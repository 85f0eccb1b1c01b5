#pragma once
// Agents moving over one navigation mesh together, on DetourCrowd: path following, steering and
// avoidance of each other. Agents are named by handles; every call with a stale handle does nothing and
// returns the "no agent" value.
//
// Destinations: a destination is put on the mesh (within the mesh's query extents) when it is set. A new
// destination within Settings::retargetDistance of the current target slides the end of the current
// path there; a farther one asks for a new path. While a path search is queued, newer destinations wait
// for it to finish instead of restarting it, so agents whose destination changes every frame still get
// their paths.
//
// Disabled agents are out of the crowd (not simulated, not avoided) but keep their handle, tuning and
// position; disabling clears the path.

#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/nav/NavAgentHandle.h"
#include "engine/nav/NavAgentParams.h"
#include "engine/nav/NavMeshInstance.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavCrowd {
  public:
    struct Settings {
        int maxAgents = 1024;         // enabled agents at once
        float maxAgentRadius = 2.0f;  // agents are found for avoidance and placement within this radius
        float retargetDistance = 1.0f;
    };

    // Null on failure, with the reason in `error`.
    static std::unique_ptr<NavCrowd> Create(std::shared_ptr<NavMeshInstance> mesh, const Settings& settings,
                                            std::string* error = nullptr);
    static std::unique_ptr<NavCrowd> Create(std::shared_ptr<NavMeshInstance> mesh,
                                            std::string* error = nullptr) {
        return Create(std::move(mesh), Settings{}, error);
    }
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // A new agent at the mesh point nearest to position. An enabled agent needs a free crowd slot: when
    // there is none the agent is created disabled and a warning is logged.
    NavAgentHandle AddAgent(Vector3 position, const NavAgentParams& params, bool enabled = true);
    void RemoveAgent(NavAgentHandle agent);
    bool IsValid(NavAgentHandle agent) const;
    int agentCount() const { return liveCount_; }

    // Enabling puts the agent back at its last position (false when the crowd is full).
    bool SetEnabled(NavAgentHandle agent, bool enabled);
    bool IsEnabled(NavAgentHandle agent) const;
    // Enabled and standing on the mesh (an agent enabled far from any polygon is not).
    bool IsOnNavMesh(NavAgentHandle agent) const;

    // A stopped agent brakes to rest and keeps its path and destination; un-stopping resumes them.
    void SetStopped(NavAgentHandle agent, bool stopped);
    bool IsStopped(NavAgentHandle agent) const;

    void SetParams(NavAgentHandle agent, const NavAgentParams& params);
    NavAgentParams GetParams(NavAgentHandle agent) const;

    // False when the agent is disabled or off the mesh or no polygon of its areas is near the point.
    bool SetDestination(NavAgentHandle agent, Vector3 destination);
    // The last destination set, as put on the mesh; the agent's position when it has none.
    Vector3 GetDestination(NavAgentHandle agent) const;
    void ResetPath(NavAgentHandle agent);

    // Moves the agent to the mesh point nearest to position (enabled or not) and clears its path.
    // False, with nothing changed, when no polygon of its areas is near the point.
    bool Warp(NavAgentHandle agent, Vector3 position);

    Vector3 GetPosition(NavAgentHandle agent) const;
    Vector3 GetVelocity(NavAgentHandle agent) const;
    Vector3 GetDesiredVelocity(NavAgentHandle agent) const;
    // The next corner of the path (the position when there is no path).
    Vector3 GetSteeringTarget(NavAgentHandle agent) const;
    // Length of the path still ahead: 0 with no path, infinity while the path is being searched.
    // Beyond 32 corners the rest is counted as a straight line to the target.
    float GetRemainingDistance(NavAgentHandle agent) const;
    bool HasPath(NavAgentHandle agent) const;
    bool IsPathPending(NavAgentHandle agent) const;
    NavMeshPathStatus GetPathStatus(NavAgentHandle agent) const;

    // Steps every enabled agent by dt seconds (nothing for dt <= 0). Allocates nothing.
    void Update(float dt);

    const std::shared_ptr<NavMeshInstance>& mesh() const { return mesh_; }
    const Settings& settings() const { return settings_; }

  private:
    struct Impl;
    NavCrowd(std::shared_ptr<NavMeshInstance> mesh, const Settings& settings);

    std::shared_ptr<NavMeshInstance> mesh_;
    Settings settings_;
    std::unique_ptr<Impl> impl_;
    int liveCount_ = 0;
};

}  // namespace engine
