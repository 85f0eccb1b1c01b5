/*
 * Steers many agents over one navigation mesh by wrapping Detour's dtCrowd behind
 * generation-checked handles. Each agent has a slot here with its settings and destination; while
 * enabled it also has an entry in dtCrowd, which then owns its position and velocity.
 * SetDestination snaps a point to the mesh and hands it to Retarget, which slides the end of the
 * current path or requests a new one. Update sends destinations that had to wait, sets the speed
 * limits and steps the crowd, so requests and stops take effect there. Disabling or warping an
 * agent drops its destination.
 */
#include "engine/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/nav/detail/NavMeshImpl.h"

namespace engine {

namespace {

// Detour allocates the crowd with its own allocator, so it has to be released through dtFreeCrowd
// and not delete.
struct DtCrowdDeleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

// The result of a new destination must land this close (horizontally) to it to count as adjusted.
constexpr float kAdjustTolerance = 0.05f;

float DistanceXZ(const float* a, const float* b) {
    return std::sqrt(dtVdist2DSqr(a, b));
}

bool IsPending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// REQUESTING is left out on purpose: such a request has not entered the path queue yet, so a newer
// destination can simply replace it.
bool IsQueued(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE || state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

struct NavCrowd::Impl {
    // One reusable slot. While crowdIndex is not negative, the position in dtCrowd is the current
    // one and the position field here may be stale.
    struct Agent {
        std::uint32_t generation = 0;
        bool live = false;
        bool enabled = false;
        bool stopped = false;
        bool hadPath = false;  // a path existed when the current request was made
        int crowdIndex = -1;
        int filter = 0;
        NavAgentParams params;
        Vector3 position;  // kept while the agent is out of the crowd
        bool hasDestination = false;
        Vector3 destination;
        dtPolyRef destinationRef = 0;
        bool deferred = false;  // destination still to be sent once the queued search finishes
    };

    std::unique_ptr<dtCrowd, DtCrowdDeleter> crowd;
    std::vector<Agent> agents;
    std::vector<std::uint32_t> freeSlots;
    // The index in this list is the filter number inside dtCrowd. Entries are appended and not
    // removed, so the number stored in an agent stays valid.
    std::vector<int> filterMasks;  // area mask of each crowd filter slot
    // The area cost version the filters were last filled from; Update refills them when the mesh
    // reports another.
    int costVersion = -1;

    // Resolves a handle to its slot, or null when the slot is out of range, free or reused under a
    // newer generation. The pointer must not be kept across AddAgent, which can grow the vector.
    Agent* Find(NavAgentHandle h) {
        if (h.index >= agents.size()) return nullptr;
        Agent& a = agents[h.index];
        return a.live && a.generation == h.generation ? &a : nullptr;
    }
    const Agent* Find(NavAgentHandle h) const { return const_cast<Impl*>(this)->Find(h); }

    dtCrowdAgent* CrowdAgent(const Agent& a) const {
        return a.crowdIndex >= 0 ? crowd->getEditableAgent(a.crowdIndex) : nullptr;
    }
};

namespace {

dtCrowdAgentParams ToDetour(const NavAgentParams& p, int filter) {
    dtCrowdAgentParams d{};
    // Detour needs a positive height and does not accept negative values for the others, so odd
    // settings are raised to the nearest usable value.
    d.radius = std::max(p.radius, 0.01f);
    d.height = std::max(p.height, 0.01f);
    d.maxAcceleration = std::max(p.acceleration, 0.0f);
    d.maxSpeed = std::max(p.speed, 0.0f);
    // Both ranges scale with the agent's size: a radius of 0.5 gives a neighbour range of 6 and a
    // path optimisation range of 15.
    d.collisionQueryRange = d.radius * 12.0f;
    d.pathOptimizationRange = d.radius * 30.0f;
    d.separationWeight = 2.0f;
    d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (p.avoidance != NavAvoidance::None) d.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    // None is 0 in the enum, so subtracting one maps Low, Medium and High to the presets 0, 1 and
    // 2 that Create fills in.
    d.obstacleAvoidanceType =
        p.avoidance == NavAvoidance::None ? 0 : static_cast<unsigned char>(p.avoidance) - 1;
    d.queryFilterType = static_cast<unsigned char>(filter);
    return d;
}

}  // namespace

NavCrowd::NavCrowd(std::shared_ptr<NavMeshInstance> mesh, const Settings& settings)
    : mesh_(std::move(mesh)), settings_(settings), impl_(std::make_unique<Impl>()) {}

NavCrowd::~NavCrowd() = default;

std::unique_ptr<NavCrowd> NavCrowd::Create(std::shared_ptr<NavMeshInstance> mesh, const Settings& settings,
                                           std::string* error) {
    auto fail = [&](const char* message) -> std::unique_ptr<NavCrowd> {
        if (error) *error = message;
        return nullptr;
    };
    if (!mesh) return fail("no navigation mesh");
    // The negated comparisons also reject NaN, which would pass a plain <= 0 test.
    if (settings.maxAgents <= 0 || !(settings.maxAgentRadius > 0.0f) ||
        !(settings.retargetDistance >= 0.0f)) {
        return fail("bad crowd settings: agents and radius must be positive, retarget distance not negative");
    }
    std::unique_ptr<NavCrowd> crowd(new NavCrowd(std::move(mesh), settings));
    Impl& impl = *crowd->impl_;
    impl.crowd.reset(dtAllocCrowd());
    // mesh was moved into the object above, so it has to be read through mesh_ from here on.
    if (!impl.crowd ||
        !impl.crowd->init(settings.maxAgents, settings.maxAgentRadius, crowd->mesh_->impl().mesh.get())) {
        return fail("cannot create the crowd");
    }
    // Avoidance levels Low, Medium and High: more sampling rings and depth cost more per agent.
    const unsigned char divs[] = {5, 5, 7};
    const unsigned char depth[] = {1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        // Starts from preset 0 for the fields not set here. From the second round on that preset
        // is already changed, which does no harm because the same four fields are overwritten each
        // time.
        dtObstacleAvoidanceParams p = *impl.crowd->getObstacleAvoidanceParams(0);
        p.velBias = 0.5f;
        p.adaptiveDivs = divs[i];
        p.adaptiveRings = 2;
        p.adaptiveDepth = depth[i];
        impl.crowd->setObstacleAvoidanceParams(i, &p);
    }
    // Slot 0 must be the filter for all areas, because FilterFor falls back to it. It has to be in
    // the list before the Update below fills the filters.
    impl.filterMasks.push_back(NavArea::kAllAreas);
    impl.agents.reserve(static_cast<size_t>(settings.maxAgents));
    // With a time step of zero, Update returns after refreshing the filters and moves nothing.
    crowd->Update(0.0f);  // filters
    return crowd;
}

namespace {

// Crowd filters are slots shared by every agent with the same area mask.
int FilterFor(std::vector<int>& masks, dtCrowd& crowd, const NavMeshInstance& mesh, int areaMask) {
    for (size_t i = 0; i < masks.size(); ++i) {
        if (masks[i] == areaMask) return static_cast<int>(i);
    }
    // Slots are not given back when the last agent with a mask goes away, so this limit counts
    // every mask the crowd has ever seen.
    if (masks.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        Debug::LogWarning("NavCrowd: more than {} different area masks; mask {:#x} walks all areas",
                          DT_CROWD_MAX_QUERY_FILTER_TYPE, areaMask);
        return 0;
    }
    masks.push_back(areaMask);
    const int slot = static_cast<int>(masks.size() - 1);
    // Filled right away, since Update touches the filters just when the area costs change.
    detail::SetFilter(*crowd.getEditableFilter(slot), areaMask, mesh.areaCosts());
    return slot;
}

}  // namespace

NavAgentHandle NavCrowd::AddAgent(Vector3 position, const NavAgentParams& params, bool enabled) {
    Impl& impl = *impl_;
    std::uint32_t index = 0;
    if (!impl.freeSlots.empty()) {
        index = impl.freeSlots.back();
        impl.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(impl.agents.size());
        impl.agents.emplace_back();
    }
    Impl::Agent& a = impl.agents[index];
    // Generation 0 marks an invalid handle, so a counter at 4294967295 wraps to 1. The value is
    // kept in a local because the reset below clears the slot.
    const std::uint32_t generation = a.generation + 1 == 0 ? 1 : a.generation + 1;
    a = Impl::Agent{};
    a.generation = generation;
    a.live = true;
    a.params = params;
    a.position = position;
    a.filter = FilterFor(impl.filterMasks, *impl.crowd, *mesh_, params.areaMask);
    ++liveCount_;
    const NavAgentHandle handle{index, generation};
    // SetEnabled looks the handle up, so live, generation, params, position and filter must all be
    // set before this call.
    if (enabled && !SetEnabled(handle, true)) {
        Debug::LogWarning("NavCrowd: all {} agent slots are in use; the new agent starts disabled",
                          settings_.maxAgents);
    }
    return handle;
}

void NavCrowd::RemoveAgent(NavAgentHandle h) {
    Impl::Agent* a = impl_->Find(h);
    if (!a) return;
    // Must run while the slot is still live; otherwise the lookup would fail and the agent would
    // remain in dtCrowd.
    SetEnabled(h, false);
    a->live = false;
    impl_->freeSlots.push_back(h.index);
    --liveCount_;
}

bool NavCrowd::IsValid(NavAgentHandle h) const {
    return impl_->Find(h) != nullptr;
}

bool NavCrowd::SetEnabled(NavAgentHandle h, bool enabled) {
    Impl::Agent* a = impl_->Find(h);
    if (!a) return false;
    // Without this check, enabling twice would add a second crowd entry and lose the index of the
    // first.
    if (enabled == a->enabled) return true;
    if (!enabled) {
        // Saved before the entry is removed, so GetPosition keeps answering and enabling again
        // resumes from the same place.
        if (const dtCrowdAgent* ag = impl_->CrowdAgent(*a)) a->position = detail::ToVector3(ag->npos);
        if (a->crowdIndex >= 0) impl_->crowd->removeAgent(a->crowdIndex);
        a->crowdIndex = -1;
        a->enabled = false;
        // An agent enabled again stands still until it gets a new destination, but its stopped
        // flag and parameters are kept.
        a->hasDestination = false;
        a->deferred = false;
        a->hadPath = false;
        return true;
    }
    const dtCrowdAgentParams params = ToDetour(a->params, a->filter);
    const int index = impl_->crowd->addAgent(detail::Ptr(a->position), &params);
    // dtCrowd has no free entry. The agent stays valid but disabled, so the caller can try again
    // later.
    if (index < 0) return false;
    a->crowdIndex = index;
    a->enabled = true;
    return true;
}

bool NavCrowd::IsEnabled(NavAgentHandle h) const {
    const Impl::Agent* a = impl_->Find(h);
    return a && a->enabled;
}

bool NavCrowd::IsOnNavMesh(NavAgentHandle h) const {
    const Impl::Agent* a = impl_->Find(h);
    const dtCrowdAgent* ag = a ? impl_->CrowdAgent(*a) : nullptr;
    // Detour marks an agent invalid when it finds no walkable polygon near the position it was
    // added at.
    return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

void NavCrowd::SetStopped(NavAgentHandle h, bool stopped) {
    // Just a flag that Update turns into a speed limit of zero; the path is kept, so the agent can
    // carry on afterwards.
    if (Impl::Agent* a = impl_->Find(h)) a->stopped = stopped;
}

bool NavCrowd::IsStopped(NavAgentHandle h) const {
    const Impl::Agent* a = impl_->Find(h);
    return a && a->stopped;
}

void NavCrowd::SetParams(NavAgentHandle h, const NavAgentParams& params) {
    Impl::Agent* a = impl_->Find(h);
    if (!a) return;
    a->params = params;
    a->filter = FilterFor(impl_->filterMasks, *impl_->crowd, *mesh_, params.areaMask);
    if (a->crowdIndex >= 0) {
        // This restores the full speed limit in the crowd until the next Update works out the one
        // for its tick.
        const dtCrowdAgentParams d = ToDetour(params, a->filter);
        impl_->crowd->updateAgentParameters(a->crowdIndex, &d);
    }
}

NavAgentParams NavCrowd::GetParams(NavAgentHandle h) const {
    const Impl::Agent* a = impl_->Find(h);
    return a ? a->params : NavAgentParams{};
}

namespace {

// Sends a destination to the crowd: slides the current path's end when the destination is near the
// current target, asks for a new path otherwise. A queued search is never restarted; the destination
// waits for it instead (Update sends it).
void Retarget(NavCrowd::Settings const& settings, dtCrowd& crowd, dtNavMeshQuery& query, int crowdIndex,
              bool& deferred, const Vector3& destination, dtPolyRef destinationRef) {
    dtCrowdAgent* ag = crowd.getEditableAgent(crowdIndex);
    const float* target = detail::Ptr(destination);
    // Update calls this again on each tick while deferred is set, so the latest destination goes
    // out once the search ends.
    if (IsQueued(ag->targetState)) {
        deferred = true;
        return;
    }
    deferred = false;
    // Sliding the end saves a path search, but suits short moves only; a longer one could leave a
    // path with needless detours.
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0 &&
        dtVdist(target, ag->targetPos) <= settings.retargetDistance) {
        // The slide follows the mesh surface and can be stopped by an edge. Ending more than 0.05
        // from the wanted point counts as a failure and leads to a full request.
        if (ag->corridor.moveTargetPosition(target, &query, crowd.getFilter(ag->params.queryFilterType)) &&
            DistanceXZ(ag->corridor.getTarget(), target) <= kAdjustTolerance) {
            // The next retarget distance is measured from targetPos, so both fields must follow
            // the corridor's new end.
            dtVcopy(ag->targetPos, ag->corridor.getTarget());
            ag->targetRef = ag->corridor.getLastPoly();
            return;
        }
    }
    crowd.requestMoveTarget(crowdIndex, destinationRef, target);
}

}  // namespace

bool NavCrowd::SetDestination(NavAgentHandle h, Vector3 destination) {
    Impl::Agent* a = impl_->Find(h);
    if (!a || !IsOnNavMesh(h)) return false;
    if (!std::isfinite(destination.x) || !std::isfinite(destination.y) || !std::isfinite(destination.z))
        return false;
    dtNavMeshQuery& query = *mesh_->impl().query;
    const Vector3 extents = mesh_->queryExtents();
    Vector3 onMesh;
    // Searching with the agent's own filter keeps the destination off areas its mask excludes.
    const dtPolyRef ref =
        detail::FindNearestInBox(query, destination, extents, impl_->crowd->getFilter(a->filter), onMesh);
    if (!ref) return false;
    // Must be asked before the request changes the state: during REQUESTING, HasPath answers from
    // this flag. Repeated calls before an Update therefore keep the first answer.
    a->hadPath = HasPath(h);
    a->hasDestination = true;
    a->destination = onMesh;
    a->destinationRef = ref;
    Retarget(settings_, *impl_->crowd, query, a->crowdIndex, a->deferred, onMesh, ref);
    return true;
}

Vector3 NavCrowd::GetDestination(NavAgentHandle h) const {
    const Impl::Agent* a = impl_->Find(h);
    if (!a) return {};
    return a->hasDestination ? a->destination : GetPosition(h);
}

void NavCrowd::ResetPath(NavAgentHandle h) {
    Impl::Agent* a = impl_->Find(h);
    if (!a) return;
    a->hasDestination = false;
    a->deferred = false;
    a->hadPath = false;
    if (a->crowdIndex >= 0) impl_->crowd->resetMoveTarget(a->crowdIndex);
}

bool NavCrowd::Warp(NavAgentHandle h, Vector3 position) {
    Impl::Agent* a = impl_->Find(h);
    if (!a) return false;
    Vector3 onMesh;
    const dtPolyRef ref = detail::FindNearestInBox(*mesh_->impl().query, position, mesh_->queryExtents(),
                                                   impl_->crowd->getFilter(a->filter), onMesh);
    // Nothing has changed yet at this point, so a failed warp leaves the agent where it was with
    // its path intact.
    if (!ref) return false;
    a->position = onMesh;
    a->hasDestination = false;
    a->deferred = false;
    a->hadPath = false;
    if (a->crowdIndex >= 0) {
        // Re-adding resets the corridor, velocity and neighbours exactly as a new agent.
        impl_->crowd->removeAgent(a->crowdIndex);
        const dtCrowdAgentParams params = ToDetour(a->params, a->filter);
        // The new entry may have another index, so the old one must not be used after this.
        a->crowdIndex = impl_->crowd->addAgent(detail::Ptr(onMesh), &params);
    }
    return true;
}

Vector3 NavCrowd::GetPosition(NavAgentHandle h) const {
    const Impl::Agent* a = impl_->Find(h);
    if (!a) return {};
    const dtCrowdAgent* ag = impl_->CrowdAgent(*a);
    return ag ? detail::ToVector3(ag->npos) : a->position;
}

Vector3 NavCrowd::GetVelocity(NavAgentHandle h) const {
    const Impl::Agent* a = impl_->Find(h);
    const dtCrowdAgent* ag = a ? impl_->CrowdAgent(*a) : nullptr;
    return ag ? detail::ToVector3(ag->vel) : Vector3{};
}

Vector3 NavCrowd::GetDesiredVelocity(NavAgentHandle h) const {
    const Impl::Agent* a = impl_->Find(h);
    const dtCrowdAgent* ag = a ? impl_->CrowdAgent(*a) : nullptr;
    return ag ? detail::ToVector3(ag->dvel) : Vector3{};
}

Vector3 NavCrowd::GetSteeringTarget(NavAgentHandle h) const {
    const Impl::Agent* a = impl_->Find(h);
    const dtCrowdAgent* ag = a ? impl_->CrowdAgent(*a) : nullptr;
    if (!ag) return GetPosition(h);
    // The first corner is the next point to steer for; without corners the agent's own position
    // means there is nowhere to go.
    return ag->ncorners > 0 ? detail::ToVector3(ag->cornerVerts) : detail::ToVector3(ag->npos);
}

bool NavCrowd::HasPath(NavAgentHandle h) const {
    const Impl::Agent* a = impl_->Find(h);
    const dtCrowdAgent* ag = a ? impl_->CrowdAgent(*a) : nullptr;
    if (!ag || !a->hasDestination) return false;
    switch (ag->targetState) {
        case DT_CROWDAGENT_TARGET_VALID:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
            // While a search is queued the corridor can still hold a path for the agent to follow,
            // so waiting does not by itself mean having none.
            return ag->corridor.getPathCount() > 0;
        case DT_CROWDAGENT_TARGET_REQUESTING:
            return a->hadPath;
        default:
            return false;
    }
}

bool NavCrowd::IsPathPending(NavAgentHandle h) const {
    const Impl::Agent* a = impl_->Find(h);
    const dtCrowdAgent* ag = a ? impl_->CrowdAgent(*a) : nullptr;
    // A deferred destination counts as pending, even though the crowd is still working on an older
    // one.
    return ag && a->hasDestination && (a->deferred || IsPending(ag->targetState));
}

NavMeshPathStatus NavCrowd::GetPathStatus(NavAgentHandle h) const {
    const Impl::Agent* a = impl_->Find(h);
    const dtCrowdAgent* ag = a ? impl_->CrowdAgent(*a) : nullptr;
    if (!ag || !HasPath(h)) return NavMeshPathStatus::Invalid;
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || a->deferred) return NavMeshPathStatus::Partial;
    // Both tests are needed: the corridor must end in the destination's polygon, and the search
    // must not have settled for the closest reachable point.
    const bool reachesTarget = ag->corridor.getLastPoly() == a->destinationRef && !ag->partial;
    return reachesTarget ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
}

float NavCrowd::GetRemainingDistance(NavAgentHandle h) const {
    const Impl::Agent* a = impl_->Find(h);
    dtCrowdAgent* ag = a ? impl_->CrowdAgent(*a) : nullptr;
    if (!ag || !HasPath(h)) return 0.0f;
    // Infinity keeps a caller's arrival test from succeeding during a search. The 0 above means no
    // path, so callers have to tell that apart from arrival with HasPath.
    if (IsPathPending(h)) return std::numeric_limits<float>::infinity();
    constexpr int kMaxCorners = 32;
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    const int count = ag->corridor.findCorners(corners, flags, polys, kMaxCorners, mesh_->impl().query.get(),
                                               impl_->crowd->getFilter(ag->params.queryFilterType));
    float distance = 0.0f;
    const float* from = ag->npos;
    for (int i = 0; i < count; ++i) {
        // Sums the legs from corner to corner: from (0, 0, 0) over (3, 0, 0) to (3, 0, 4) gives 3
        // + 4 = 7.
        distance += dtVdist(from, corners + i * 3);
        from = corners + i * 3;
    }
    // If the corner list stops short of the path's end, the rest is added as a straight line, so
    // the result can be lower than the real length. Testing count first avoids reading before the
    // array.
    if (count == 0 || !(flags[count - 1] & DT_STRAIGHTPATH_END))
        distance += dtVdist(from, ag->corridor.getTarget());
    return distance;
}

void NavCrowd::Update(float dt) {
    Impl& impl = *impl_;
    dtCrowd& crowd = *impl.crowd;
    // Costs are refreshed before the time step is checked, so even a call with zero dt brings the
    // filters up to date.
    if (impl.costVersion != mesh_->areaCostVersion()) {
        impl.costVersion = mesh_->areaCostVersion();
        for (size_t i = 0; i < impl.filterMasks.size(); ++i) {
            detail::SetFilter(*crowd.getEditableFilter(static_cast<int>(i)), impl.filterMasks[i],
                              mesh_->areaCosts());
        }
    }
    if (!(dt > 0.0f)) return;

    dtNavMeshQuery& query = *mesh_->impl().query;
    for (Impl::Agent& a : impl.agents) {
        if (!a.live || a.crowdIndex < 0) continue;
        dtCrowdAgent* ag = crowd.getEditableAgent(a.crowdIndex);
        // An agent that is off the mesh has no usable corridor, so neither retargeting nor braking
        // applies.
        if (ag->state == DT_CROWDAGENT_STATE_INVALID) continue;
        if (a.deferred)
            Retarget(settings_, crowd, query, a.crowdIndex, a.deferred, a.destination, a.destinationRef);

        // Speed limit for this tick: zero when stopped or within the stopping distance, and with auto
        // braking no faster than what still stops at the stopping distance.
        float maxSpeed = a.stopped ? 0.0f : std::max(a.params.speed, 0.0f);
        // Braking needs the full remaining length, which is known once the last steering corner is
        // the path's end. Until then the agent keeps its normal speed.
        if (maxSpeed > 0.0f && ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->ncorners > 0 &&
            (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) {
            float remaining = 0.0f;
            const float* from = ag->npos;
            for (int i = 0; i < ag->ncorners; ++i) {
                remaining += dtVdist(from, &ag->cornerVerts[i * 3]);
                from = &ag->cornerVerts[i * 3];
            }
            const float slack = remaining - std::max(a.params.stoppingDistance, 0.0f);
            if (slack <= 0.0f) {
                maxSpeed = 0.0f;
            } else if (a.params.autoBraking) {
                // From v * v = 2 * a * s: with acceleration 8, a slack of 0.25 allows 2 metres per
                // second, while a slack of 1 allows 4 and is capped by a speed of 3.5.
                maxSpeed =
                    std::min(maxSpeed, std::sqrt(2.0f * std::max(a.params.acceleration, 0.0f) * slack));
            }
        }
        // Written to the crowd's copy only; a.params.speed stays as set, so the limit rises again
        // once the reason for slowing is gone.
        ag->params.maxSpeed = maxSpeed;
    }
    // Runs after the loop so that this step already uses the new speed limits and the destinations
    // just sent.
    crowd.update(dt, nullptr);
}

}  // namespace engine
