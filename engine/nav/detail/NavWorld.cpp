/*
 * Holds the process-wide lists of navigation surfaces and agents, a version counter for surface
 * changes and a cost per area. Adding or removing a surface bumps the version and lets enabled
 * agents without a crowd try to activate again. A frame step runs in three passes: agents prepare,
 * crowds advance, agents finish. The lists hold Refs that can turn null, so entries are tested
 * before use.
 */
#include "engine/nav/detail/NavWorld.h"

#include <limits>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/core/StaticReset.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine::detail {

namespace {

// Ahead of the animation systems (order 0), which read agent velocities.
constexpr int kSystemOrder = -100;

class NavSystem : public EngineSystem {
  public:
    void OnAnimate(float dt) override { NavWorld::Step(dt); }
    void OnReset() override { NavWorld::Reset(); }
};

std::array<float, NavArea::kCount> DefaultCosts() {
    std::array<float, NavArea::kCount> costs{};
    costs.fill(1.0f);
    costs[NavArea::kJump] = 2.0f;
    return costs;
}

struct State {
    // Order matters: SurfaceUnder returns the first match and SurfaceNear settles ties in favour
    // of the earlier entry.
    std::vector<Ref<NavMeshSurface>> surfaces;
    // Each agent stores its slot here in worldIndex_, which must be kept in step with the list.
    std::vector<Ref<NavMeshAgent>> agents;
    int surfaceVersion = 0;
    std::array<float, NavArea::kCount> costs = DefaultCosts();
};

// Never destroyed: components torn down at exit still unregister.
State& S() {
    static State* state = new State;
    return *state;
}

}  // namespace

// Puts back the area costs only; the lists are emptied by NavWorld::Reset.
ENGINE_ON_TEST_RESET() {
    S().costs = DefaultCosts();
}

void NavWorld::EnsureSystem() {
    static bool added = false;
    if (added) return;
    added = true;
    AddSystem(std::make_shared<NavSystem>(), kSystemOrder);
}

void NavWorld::AddSurface(NavMeshSurface& surface) {
    // A surface already listed returns here, without a new version or another round of activation.
    for (const auto& s : S().surfaces)
        if (s.get() == &surface) return;
    S().surfaces.emplace_back(&surface);
    SurfacesChanged();
}

void NavWorld::RemoveSurface(NavMeshSurface& surface) {
    auto& list = S().surfaces;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &surface) {
            // Erasing, rather than swapping with the last entry, keeps the order of the remaining
            // surfaces.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    // Drop entries of surfaces destroyed without being removed.
    std::erase_if(list, [](const Ref<NavMeshSurface>& s) { return !s; });
    // The surface has left the list by now, and agents are unbound before SurfacesChanged, so
    // those left without a crowd can look for another surface in the same call.
    DetachAgents(surface);
    SurfacesChanged();
}

void NavWorld::DetachAgents(NavMeshSurface& surface) {
    for (const auto& ref : S().agents) {
        NavMeshAgent* agent = ref.get();
        if (agent && agent->surface_.get() == &surface) agent->Unbind();
    }
}

int NavWorld::surfaceVersion() {
    return S().surfaceVersion;
}

void NavWorld::SurfacesChanged() {
    ++S().surfaceVersion;
    // By index: joining a crowd changes no list.
    for (size_t i = 0; i < S().agents.size(); ++i) {
        NavMeshAgent* agent = S().agents[i].get();
        if (agent && agent->isActiveAndEnabled() && !agent->crowd()) agent->Activate();
    }
}

const std::vector<Ref<NavMeshSurface>>& NavWorld::surfaces() {
    return S().surfaces;
}

NavMeshSurface* NavWorld::SurfaceNear(Vector3 position, float maxDistance, int areaMask) {
    NavMeshSurface* best = nullptr;
    // Starts at infinity so that the first hit is accepted whatever its distance.
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& ref : S().surfaces) {
        NavMeshSurface* surface = ref.get();
        if (!surface || !surface->mesh()) continue;
        NavMeshHit hit;
        if (surface->mesh()->SamplePosition(position, maxDistance, areaMask, hit) &&
            hit.distance < bestDistance) {
            best = surface;
            bestDistance = hit.distance;
        }
    }
    return best;
}

NavMeshSurface* NavWorld::SurfaceUnder(Vector3 position, int areaMask) {
    for (const auto& ref : S().surfaces) {
        NavMeshSurface* surface = ref.get();
        if (!surface || !surface->mesh()) continue;
        const NavMeshInstance& mesh = *surface->mesh();
        NavMeshHit hit;
        // The search radius is the length of the extents vector: extents (1, 2, 2) give 3. The
        // first surface that answers wins, even if a later one is closer.
        if (mesh.SamplePosition(position, mesh.queryExtents().magnitude(), areaMask, hit)) return surface;
    }
    return nullptr;
}

void NavWorld::AddAgent(NavMeshAgent& agent) {
    // An index of zero or more means already listed, which makes a second call harmless.
    if (agent.worldIndex_ >= 0) return;
    agent.worldIndex_ = static_cast<int>(S().agents.size());
    S().agents.emplace_back(&agent);
}

void NavWorld::RemoveAgent(NavMeshAgent& agent) {
    auto& list = S().agents;
    const int index = agent.worldIndex_;
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    agent.worldIndex_ = -1;
    if (static_cast<size_t>(index) + 1 != list.size()) {
        // Fills the gap with the last entry, so removal takes constant time but does not keep
        // order. Removing slot 1 of 5 moves the agent from slot 4 to slot 1, and its stored index
        // must follow.
        list[static_cast<size_t>(index)] = list.back();
        if (NavMeshAgent* moved = list[static_cast<size_t>(index)].get()) moved->worldIndex_ = index;
    }
    list.pop_back();
}

int NavWorld::agentCount() {
    return static_cast<int>(S().agents.size());
}

std::array<float, NavArea::kCount>& NavWorld::areaCosts() {
    return S().costs;
}

void NavWorld::Step(float dt) {
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!(dt > 0.0f)) return;
    State& s = S();
    // The passes iterate the lists directly, so BeforeStep, the crowd update and AfterStep must
    // not add or remove agents or surfaces.
    for (const auto& ref : s.agents) {
        NavMeshAgent* agent = ref.get();
        if (agent && agent->isActiveAndEnabled()) agent->BeforeStep();
    }
    for (const auto& ref : s.surfaces) {
        NavMeshSurface* surface = ref.get();
        if (surface && surface->crowd()) surface->crowd()->Update(dt);
    }
    // A separate pass, so that every crowd has advanced before the first agent finishes its step.
    for (const auto& ref : s.agents) {
        NavMeshAgent* agent = ref.get();
        if (agent && agent->isActiveAndEnabled()) agent->AfterStep(dt);
    }
}

void NavWorld::Reset() {
    // Every component is gone by now (the reset destroys objects first); entries left are stale.
    S().surfaces.clear();
    // The agents' worldIndex_ is not touched: an agent that outlived this would be ignored by
    // AddAgent.
    S().agents.clear();
    ++S().surfaceVersion;
}

}  // namespace engine::detail
