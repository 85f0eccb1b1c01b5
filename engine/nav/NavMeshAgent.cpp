/*
 * Ties a scene object to one agent in the crowd of a nearby surface. Binding finds the surface and
 * adds a disabled crowd agent; activation moves that agent to the transform and enables it. A
 * frame step has two halves: BeforeStep hands tuning and outside moves to the crowd, and AfterStep
 * copies position and heading back to the transform. A surface that is gone or a stale handle
 * reads as not bound, and the getters then fall back to the transform or to empty values.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/detail/NavWorld.h"

namespace engine {

ENGINE_DEFINE_ENUM(NavAvoidance, "NavAvoidance", {{"None", 0}, {"Low", 1}, {"Medium", 2}, {"High", 3}})

ENGINE_REGISTER(NavMeshAgent, "NavMeshAgent") {
    r.Field("speed", &NavMeshAgent::speed);
    r.Field("acceleration", &NavMeshAgent::acceleration);
    r.Field("angularSpeed", &NavMeshAgent::angularSpeed);
    r.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    r.Field("autoBraking", &NavMeshAgent::autoBraking);
    r.Field("radius", &NavMeshAgent::radius);
    r.Field("height", &NavMeshAgent::height);
    r.Field("baseOffset", &NavMeshAgent::baseOffset);
    r.Field("areaMask", &NavMeshAgent::areaMask);
    r.Field("obstacleAvoidance", &NavMeshAgent::obstacleAvoidance);
    r.Field("updatePosition", &NavMeshAgent::updatePosition);
    r.Field("updateRotation", &NavMeshAgent::updateRotation);
    r.Handler("ResetPath", &NavMeshAgent::ResetPath);
}

namespace {

// A transform this far (squared metres) from where the agent put it was moved from outside.
constexpr float kMovedSqr = 1e-6f;
// Slower than this (metres per second) the agent keeps its heading.
constexpr float kTurnSpeedSqr = 1e-4f;

}  // namespace

NavMeshAgent::~NavMeshAgent() {
    Unbind();
    detail::NavWorld::RemoveAgent(*this);
}

NavAgentParams NavMeshAgent::params() const {
    NavAgentParams p;
    p.radius = radius;
    p.height = height;
    p.speed = speed;
    p.acceleration = acceleration;
    p.angularSpeed = angularSpeed;
    p.stoppingDistance = stoppingDistance;
    p.autoBraking = autoBraking;
    p.areaMask = areaMask;
    p.avoidance = obstacleAvoidance;
    return p;
}

// Looked up afresh on each call instead of being cached, because the surface can go away or drop
// the handle between calls. A crowd that does not know the handle counts as none.
NavCrowd* NavMeshAgent::crowd() const {
    NavMeshSurface* surface = surface_.get();
    NavCrowd* c = surface ? surface->crowd() : nullptr;
    return c && c->IsValid(handle_) ? c : nullptr;
}

// The inverse of the offset added in WriteTransform: with baseOffset 1, a transform at y 3 stands
// on the mesh at y 2.
Vector3 NavMeshAgent::MeshPosition() const {
    return transform()->position() - Vector3::up() * baseOffset;
}

bool NavMeshAgent::Bind() {
    if (crowd()) return true;
    // Recorded before the lookup, so that a failed bind is remembered too: BeforeStep does not
    // search again until the surface version changes.
    boundVersion_ = detail::NavWorld::surfaceVersion();
    Unbind();
    const Vector3 position = MeshPosition();
    NavMeshSurface* surface = detail::NavWorld::SurfaceUnder(position, areaMask);
    if (!surface) return false;
    pushed_ = params();
    // Added disabled; Activate enables it after placing it. pushed_ must hold the same values as
    // the crowd agent, or SyncParams would miss a difference.
    handle_ = surface->crowd()->AddAgent(position, pushed_, false);
    surface_ = surface;
    return true;
}

void NavMeshAgent::Unbind() {
    // The crowd agent has to go first: once the handle or the surface is cleared, crowd() finds
    // nothing to remove it from.
    if (NavCrowd* c = crowd()) c->RemoveAgent(handle_);
    handle_ = {};
    surface_.reset();
}

void NavMeshAgent::Activate() {
    if (!Bind()) return;
    NavCrowd& c = *crowd();
    // Before the warp, which looks for polygons of the agent's areas and so needs the current
    // areaMask.
    SyncParams();
    // The transform may have moved while the agent was out of the crowd; off the mesh it stays out.
    if (!c.IsEnabled(handle_) && c.Warp(handle_, MeshPosition())) c.SetEnabled(handle_, true);
}

void NavMeshAgent::SyncParams() {
    NavCrowd* c = crowd();
    if (!c) return;
    const NavAgentParams p = params();
    // The tuning is sent on a change only. isStopped is not part of NavAgentParams, so it is
    // passed on each call.
    if (!(p == pushed_)) {
        c->SetParams(handle_, p);
        pushed_ = p;
    }
    c->SetStopped(handle_, isStopped);
}

void NavMeshAgent::Awake() {
    detail::NavWorld::EnsureSystem();
    detail::NavWorld::AddAgent(*this);
}

void NavMeshAgent::OnEnable() {
    Activate();
}

void NavMeshAgent::OnDisable() {
    // The handle is kept, so enabling again finds the agent already bound and just warps and
    // enables it.
    if (NavCrowd* c = crowd()) c->SetEnabled(handle_, false);
}

void NavMeshAgent::OnDestroy() {
    Unbind();
    detail::NavWorld::RemoveAgent(*this);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled()) return false;
    // An unbound agent gets a new try here, even when BeforeStep is still waiting for the surfaces
    // to change.
    if (!crowd()) Activate();
    NavCrowd* c = crowd();
    if (!c) return false;
    SyncParams();
    return c->SetDestination(handle_, target);
}

Vector3 NavMeshAgent::destination() const {
    const NavCrowd* c = crowd();
    return c ? c->GetDestination(handle_) : MeshPosition();
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavCrowd* c = crowd();
    if (!c || !c->Warp(handle_, position)) {
        // Not in a crowd, or its mesh is not near the new place: join the surface that is.
        NavMeshSurface* surface = detail::NavWorld::SurfaceUnder(position, areaMask);
        if (!surface) return false;
        // Leaves the old crowd before handle_ is overwritten; otherwise that crowd would keep an
        // agent nobody can remove.
        Unbind();
        pushed_ = params();
        handle_ = surface->crowd()->AddAgent(position, pushed_, false);
        surface_ = surface;
        boundVersion_ = detail::NavWorld::surfaceVersion();
        c = surface->crowd();
        if (!c->Warp(handle_, position)) return false;
    }
    // A disabled component stays out of the simulation, but its transform is still moved below,
    // whatever updatePosition says.
    if (isActiveAndEnabled()) c->SetEnabled(handle_, true);
    WriteTransform(c->GetPosition(handle_));
    return true;
}

void NavMeshAgent::ResetPath() {
    if (NavCrowd* c = crowd()) c->ResetPath(handle_);
}

Vector3 NavMeshAgent::velocity() const {
    const NavCrowd* c = crowd();
    return c ? c->GetVelocity(handle_) : Vector3{};
}

Vector3 NavMeshAgent::desiredVelocity() const {
    const NavCrowd* c = crowd();
    return c ? c->GetDesiredVelocity(handle_) : Vector3{};
}

Vector3 NavMeshAgent::nextPosition() const {
    const NavCrowd* c = crowd();
    return c ? c->GetPosition(handle_) + Vector3::up() * baseOffset : transform()->position();
}

Vector3 NavMeshAgent::steeringTarget() const {
    const NavCrowd* c = crowd();
    return c ? c->GetSteeringTarget(handle_) : MeshPosition();
}

float NavMeshAgent::remainingDistance() const {
    const NavCrowd* c = crowd();
    return c ? c->GetRemainingDistance(handle_) : 0.0f;
}

bool NavMeshAgent::hasPath() const {
    const NavCrowd* c = crowd();
    return c && c->HasPath(handle_);
}

bool NavMeshAgent::pathPending() const {
    const NavCrowd* c = crowd();
    return c && c->IsPathPending(handle_);
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    const NavCrowd* c = crowd();
    return c ? c->GetPathStatus(handle_) : NavMeshPathStatus::Invalid;
}

bool NavMeshAgent::isOnNavMesh() const {
    const NavCrowd* c = crowd();
    return c && c->IsOnNavMesh(handle_);
}

void NavMeshAgent::WriteTransform(Vector3 meshPosition) {
    transform()->SetPosition(meshPosition + Vector3::up() * baseOffset);
    // Read back instead of keeping the sum, because BeforeStep compares with what the transform
    // reports; rounding inside the transform must not look like an outside move.
    written_ = transform()->position();
    hasWritten_ = true;
}

void NavMeshAgent::BeforeStep() {
    if (!crowd()) {
        // Nothing has changed since the last failed bind, so the search for a surface is skipped
        // this frame.
        if (boundVersion_ == detail::NavWorld::surfaceVersion()) return;
        Activate();
    }
    NavCrowd* c = crowd();
    if (!c) return;
    SyncParams();
    // Until the first write there is no position of ours to compare with.
    if (!updatePosition || !hasWritten_) return;
    const Vector3 now = transform()->position();
    // The limit amounts to 1 mm: a shift of 0.5 mm gives 2.5e-7 and is ignored, one of 2 mm gives
    // 4e-6 and warps the agent.
    if ((now - written_).sqrMagnitude() <= kMovedSqr) return;
    // Moved from outside: continue from the new place towards the same destination.
    const bool going = c->HasPath(handle_) || c->IsPathPending(handle_);
    // Read before the warp, which clears the path.
    const Vector3 target = c->GetDestination(handle_);
    if (c->Warp(handle_, MeshPosition()) && going) c->SetDestination(handle_, target);
    written_ = now;
}

void NavMeshAgent::AfterStep(float dt) {
    NavCrowd* c = crowd();
    if (!c || !c->IsEnabled(handle_)) return;
    if (updatePosition) WriteTransform(c->GetPosition(handle_));
    if (updateRotation) {
        Vector3 v = c->GetVelocity(handle_);
        // Heading only, so an agent walking up a slope stays upright.
        v.y = 0.0f;
        if (v.sqrMagnitude() > kTurnSpeedSqr) {
            Transform& t = *transform();
            // At 120 degrees per second and a dt of 0.02 the turn is at most 2.4 degrees per step.
            t.SetRotation(
                Quaternion::RotateTowards(t.rotation(), Quaternion::LookRotation(v), angularSpeed * dt));
        }
    }
}

}  // namespace engine
