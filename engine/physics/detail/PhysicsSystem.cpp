/*
 * Keeps component transforms and the physics world in agreement and turns the world's events into
 * component callbacks. The passes are tied together by hasChanged: a set flag means someone else
 * moved the transform, so each pass clears it after its own reads and writes. WritePosesBack also
 * leaves bodies_ with parents first, which OnAnimate needs. Events carry ids that are looked up
 * again right before use, because a callback may destroy either side.
 */
#include "engine/physics/detail/PhysicsSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PoseMath.h"

namespace engine::detail {

namespace {

// Before the systems that read transforms after the step (animation, rendering).
constexpr int kSystemOrder = -50;
constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

// Set by the constructor and cleared by the destructor; Get relies on this and assigns nothing
// itself.
PhysicsSystem* g_system = nullptr;

// The index stored in the component doubles as its membership flag: negative means not listed, so
// adding twice does nothing.
template <class T>
void AddTo(std::vector<T*>& list, T* item, int& index) {
    if (index >= 0) return;
    index = static_cast<int>(list.size());
    list.push_back(item);
}

// Removes in constant time by moving the last element into the gap. From A, B, C, removing A gives
// C, B with C's index now 0 and A's -1. This breaks the parents-first order of bodies_, which
// WritePosesBack restores.
template <class T>
void RemoveFrom(std::vector<T*>& list, int& index, int T::*indexMember) {
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    if (i < list.size()) {
        list[i] = list.back();
        list[i]->*indexMember = index;
        list.pop_back();
    }
    // Must come last: when the removed item is itself the last one, the lines above have just
    // written its old index back.
    index = -1;
}

// Counts ancestors, so a root has depth 0 and its child 1.
int DepthOf(const Transform* t) {
    int depth = 0;
    for (t = t->parent(); t; t = t->parent())
        ++depth;
    return depth;
}

}  // namespace

PhysicsSystem& PhysicsSystem::Get() {
    if (!g_system) AddSystem(std::make_shared<PhysicsSystem>(), kSystemOrder);
    return *g_system;
}

PhysicsSystem* PhysicsSystem::Existing() {
    return g_system;
}

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {
    world_->SetGravity(kDefaultGravity);
    g_system = this;
}

PhysicsSystem::~PhysicsSystem() {
    // A newer instance may have taken over the pointer; then it is left alone.
    if (g_system == this) g_system = nullptr;
}

// ---- Live lists -------------------------------------------------------------------------------------

void PhysicsSystem::AddLive(Collider* c) {
    AddTo(colliders_, c, c->liveIndex_);
}
void PhysicsSystem::RemoveLive(Collider* c) {
    RemoveFrom(colliders_, c->liveIndex_, &Collider::liveIndex_);
}
void PhysicsSystem::AddLive(Rigidbody* b) {
    AddTo(bodies_, b, b->liveIndex_);
}
void PhysicsSystem::RemoveLive(Rigidbody* b) {
    RemoveFrom(bodies_, b->liveIndex_, &Rigidbody::liveIndex_);
}
void PhysicsSystem::AddLive(Joint* j) {
    AddTo(joints_, j, j->liveIndex_);
}
void PhysicsSystem::RemoveLive(Joint* j) {
    RemoveFrom(joints_, j->liveIndex_, &Joint::liveIndex_);
}

void PhysicsSystem::QueueAttach(Collider* c) {
    if (!IsQueued(c)) pendingAttach_.emplace_back(c);
}

void PhysicsSystem::CancelAttach(Collider* c) {
    std::erase(pendingAttach_, Ref<Collider>(c));
}

bool PhysicsSystem::IsQueued(const Collider* c) const {
    return std::any_of(pendingAttach_.begin(), pendingAttach_.end(),
                       [c](const Ref<Collider>& r) { return r.get() == c; });
}

void PhysicsSystem::Flush() {
    // Attaching can queue nothing new, but a collider may be cancelled meanwhile: work on a snapshot.
    while (!pendingAttach_.empty()) {
        const Ref<Collider> next = pendingAttach_.back();
        // Popped before the attach, so that changes to the queue made meanwhile can't disturb the
        // entry in hand. The Ref copy may turn out null, and a collider that was disabled or
        // already has a world handle is dropped.
        pendingAttach_.pop_back();
        Collider* c = next.get();
        if (c && c->isActiveAndEnabled() && !c->id_) c->AttachToWorld();
    }
}

void PhysicsSystem::RefreshJoints() {
    for (std::size_t i = 0; i < joints_.size(); ++i)
        joints_[i]->Refresh(*world_);
}

// ---- Ignored pairs ----------------------------------------------------------------------------------

void PhysicsSystem::SetIgnored(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    auto same = [&](const IgnoredPair& p) {
        return (p.a.get() == a && p.b.get() == b) || (p.a.get() == b && p.b.get() == a);
    };
    // Pairs have no direction, so (a, b) also replaces (b, a). Removing the old entry first keeps
    // at most one per pair and is all that ending an ignore takes; pairs with a destroyed collider
    // go at the same time.
    std::erase_if(ignored_, [&](const IgnoredPair& p) { return !p.a || !p.b || same(p); });
    if (ignore) ignored_.push_back({Ref<Collider>(a), Ref<Collider>(b)});
    // If either side has no handle yet, the world isn't told now; ApplyIgnores does it once the
    // collider has one.
    if (a->id_ && b->id_) world_->IgnoreCollision(a->id_, b->id_, ignore);
}

bool PhysicsSystem::IsIgnored(const Collider* a, const Collider* b) const {
    return std::any_of(ignored_.begin(), ignored_.end(), [&](const IgnoredPair& p) {
        return (p.a.get() == a && p.b.get() == b) || (p.a.get() == b && p.b.get() == a);
    });
}

void PhysicsSystem::ApplyIgnores(Collider* c) {
    if (ignored_.empty() || !c->id_) return;
    std::erase_if(ignored_, [](const IgnoredPair& p) { return !p.a || !p.b; });
    for (const IgnoredPair& p : ignored_) {
        // A partner without a handle is skipped here and covered when ApplyIgnores runs for it in
        // turn.
        Collider* other = p.a.get() == c ? p.b.get() : p.b.get() == c ? p.a.get() : nullptr;
        if (other && other->id_) world_->IgnoreCollision(c->id_, other->id_, true);
    }
}

// ---- The frame --------------------------------------------------------------------------------------

void PhysicsSystem::OnFixedStep(float dt) {
    // The order matters: attachments and joints are settled first, so the sync works on the
    // current structure, and the step then sees the synced poses.
    Flush();
    RefreshJoints();
    SyncTransformsIntoWorld();
    world_->Step(dt);
}

void PhysicsSystem::SyncTransformsIntoWorld() {
    // Bodies first: a teleported body carries its child colliders, whose poses relative to it are then
    // unchanged.
    for (Rigidbody* b : bodies_) {
        Transform* t = b->transform();
        if (!t->hasChanged) continue;
        const Pose pose = b->TransformPose();
        // The flag also goes up when a transform is written without really moving. Comparing the
        // poses avoids teleporting a body to where it already is.
        if (!Near(pose, world_->GetBodyPose(b->body_))) world_->SetBodyPose(b->body_, pose);
    }
    rehome_.clear();
    for (Collider* c : colliders_) {
        const bool changed = c->transform()->hasChanged;
        // A changed transform may have been moved under another parent, so the nearest body is
        // searched for again. Colliders whose body is the same are synced even when unchanged,
        // with the flag passed along.
        if (changed && c->joinsBodies() && c->FindBody() != c->attachedRigidbody())
            rehome_.push_back(c);
        else
            c->SyncToWorld(changed);
    }
    // Done after the loop, so colliders don't leave and rejoin the world while colliders_ is being
    // walked.
    for (Collider* c : rehome_) {
        c->DetachFromWorld();
        c->AttachToWorld();
    }
    // The flags are cleared only now because a body and a collider can share one transform:
    // clearing in the first loop would hide the change from the second.
    for (Rigidbody* b : bodies_)
        b->transform()->hasChanged = false;
    for (Collider* c : colliders_)
        c->transform()->hasChanged = false;
}

void PhysicsSystem::OnAfterFixedStep() {
    WritePosesBack();
    DispatchEvents();
}

void PhysicsSystem::WritePosesBack() {
    // Parents before children, so a child body's pose is not moved again by its parent's write.
    bool sorted = true;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        // Depths are worked out anew each step, since objects can be reparented. The sort runs
        // only if a neighbour is out of order, as in 0, 2, 1.
        bodies_[i]->depth_ = DepthOf(bodies_[i]->transform());
        if (i > 0 && bodies_[i]->depth_ < bodies_[i - 1]->depth_) sorted = false;
    }
    if (!sorted) {
        std::sort(bodies_.begin(), bodies_.end(),
                  [](const Rigidbody* a, const Rigidbody* b) { return a->depth_ < b->depth_; });
        // Sorting moved the bodies, so their stored indices must follow, or RemoveFrom would take
        // out the wrong one.
        for (std::size_t i = 0; i < bodies_.size(); ++i)
            bodies_[i]->liveIndex_ = static_cast<int>(i);
    }
    for (Rigidbody* b : bodies_) {
        Transform* t = b->transform();
        const bool dynamic = !b->isKinematic_;
        // A sleeping dynamic body is written too when its parent's write dragged it away.
        const bool write = dynamic ? (!world_->IsSleeping(b->body_) || t->hasChanged) : b->movedByScript_;
        // Cleared on every pass, so one scripted move leads to one write.
        b->movedByScript_ = false;
        if (!write) continue;
        b->WritePose(world_->GetBodyPose(b->body_));
        // Without this, the next sync would take our own write for a teleport by game code. The
        // body's colliders are cleared too, as writing the body moves those below it.
        t->hasChanged = false;
        for (const Ref<Collider>& c : b->colliders_)
            if (Collider* collider = c.get()) collider->transform()->hasChanged = false;
    }
}

void PhysicsSystem::OnAnimate(float) {
    const float fixed = Time::fixedDeltaTime();
    // Written this way round so that NaN is turned away along with zero and negative values.
    if (!(fixed > 0.0f)) return;
    // How far the frame lies past the last fixed step: at time 1.03 with a fixed time of 1.02 and
    // steps of 0.02, alpha is 0.5. The clamp holds it at 1 if the frame runs further ahead.
    const float alpha =
        std::clamp(static_cast<float>((Time::time() - Time::fixedTime()) / fixed), 0.0f, 1.0f);
    // A new stamp each frame marks the bodies written in it without having to reset the old marks.
    ++animateStamp_;
    bool wroteAny = false;
    auto written = [&](Rigidbody* b) {
        b->transform()->hasChanged = false;
        for (const Ref<Collider>& c : b->colliders_)
            if (Collider* collider = c.get()) collider->transform()->hasChanged = false;
        b->animateStamp_ = animateStamp_;
    };
    // Bodies are in hierarchy order (WritePosesBack sorted them), so parents are placed first.
    for (Rigidbody* b : bodies_) {
        Transform* t = b->transform();
        if (b->interpolation_ != RigidbodyInterpolation::None && !b->isKinematic_) {
            // Game code moved it since the step: that teleport wins.
            if (t->hasChanged || world_->IsSleeping(b->body_)) continue;
            b->WritePose(world_->GetRenderPose(b->body_, alpha));
            written(b);
            // Lets the branch below skip the walk up the hierarchy while no body has been written
            // this frame.
            wroteAny = true;
        } else if (wroteAny && !b->isKinematic_ && t->hasChanged && HasWrittenAncestor(b)) {
            // A dynamic body below an interpolated one was dragged along by it: put it back.
            b->WritePose(world_->GetBodyPose(b->body_));
            written(b);
        }
    }
}

// Looks through all ancestors, not just the nearest body, since a body higher up that was written
// drags everything below it.
bool PhysicsSystem::HasWrittenAncestor(const Rigidbody* body) const {
    for (const Transform* t = body->transform()->parent(); t; t = t->parent()) {
        const Rigidbody* above = t->gameObject()->GetComponent<Rigidbody>();
        if (above && above->animateStamp_ == animateStamp_) return true;
    }
    return false;
}

void PhysicsSystem::OnReset() {
    // A new world has to be given the default gravity again, as in the constructor. The lists are
    // emptied with it, because their entries refer to the old world.
    world_ = std::make_unique<PhysicsWorld>();
    world_->SetGravity(kDefaultGravity);
    colliderIds_.Clear();
    bodyIds_.Clear();
    colliders_.clear();
    bodies_.clear();
    joints_.clear();
    pendingAttach_.clear();
    ignored_.clear();
    rehome_.clear();
}

// ---- Dispatch ---------------------------------------------------------------------------------------

std::vector<ControllerHit>& PhysicsSystem::TakeHitBuffer() {
    // The depth picks the buffer: a move started inside another's hit callback gets the next one,
    // and growing a deque at its end leaves references to the outer buffers valid. Each take needs
    // its own release, innermost first.
    if (hitDepth_ == hitBuffers_.size()) hitBuffers_.emplace_back();
    std::vector<ControllerHit>& buffer = hitBuffers_[hitDepth_++];
    buffer.clear();
    return buffer;
}

void PhysicsSystem::ReleaseHitBuffer() {
    if (hitDepth_ > 0) --hitDepth_;
}

// Appends to the list, so ForEachReceiver can gather two objects into one. An object that is gone
// or inactive adds nothing.
void PhysicsSystem::Gather(GameObject* object, std::vector<Ref<Component>>& out) const {
    if (!object || !object->IsAlive() || !object->activeInHierarchy()) return;
    for (const auto& c : object->components())
        if (c->IsAlive()) out.emplace_back(c.get());
}

// A component destroyed by an earlier callback reads as null and is skipped. Exceptions stop here,
// so one failing handler doesn't silence the rest, and the callers always reach the line that
// lowers scratchDepth_.
void PhysicsSystem::CallAll(const std::vector<Ref<Component>>& receivers, const char* what,
                            FunctionRef<void(Component&)> f) const {
    for (const Ref<Component>& r : receivers) {
        Component* c = r.get();
        if (!c) continue;
        try {
            f(*c);
        } catch (const std::exception& e) {
            Debug::LogError("{} of {} failed: {}", what, c->DebugPath(), e.what());
        } catch (...) {
            Debug::LogError("{} of {} failed with an unknown exception", what, c->DebugPath());
        }
    }
}

void PhysicsSystem::ForEachComponent(GameObject* object, const char* what, FunctionRef<void(Component&)> f) {
    if (scratchDepth_ == scratch_.size()) scratch_.emplace_back();
    std::vector<Ref<Component>>& list = scratch_[scratchDepth_++];
    list.clear();
    Gather(object, list);
    CallAll(list, what, f);
    --scratchDepth_;
}

void PhysicsSystem::ForEachReceiver(Collider* collider, const char* what, FunctionRef<void(Component&)> f) {
    if (scratchDepth_ == scratch_.size()) scratch_.emplace_back();
    std::vector<Ref<Component>>& list = scratch_[scratchDepth_++];
    list.clear();
    Gather(collider->gameObject(), list);
    // The body's object is added only if it differs from the collider's; otherwise its components
    // would be called twice.
    if (const Rigidbody* body = collider->attachedRigidbody();
        body && body->gameObject() != collider->gameObject())
        Gather(body->gameObject(), list);
    CallAll(list, what, f);
    --scratchDepth_;
}

void PhysicsSystem::DispatchEvents() {
    // The list stays put while callbacks run: only Step rebuilds it.
    const std::vector<PhysicsEvent>& events = world_->Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const PhysicsEvent& e = events[i];
        // One surviving side is enough to go on, so it still hears of an exit after the other was
        // destroyed.
        if (!FindCollider(e.colliderUserA) && !FindCollider(e.colliderUserB)) continue;
        if (e.isTrigger())
            DispatchTrigger(e.type, e.colliderUserA, e.colliderUserB);
        else
            DispatchCollision(e.type, e);
    }
}

void PhysicsSystem::DispatchTrigger(PhysicsEventType type, std::uint64_t userA, std::uint64_t userB) {
    const char* what = type == PhysicsEventType::TriggerEnter  ? "OnTriggerEnter"
                       : type == PhysicsEventType::TriggerStay ? "OnTriggerStay"
                                                               : "OnTriggerExit";
    // Tells one side about the other. The receiver may be handed null when the other collider is
    // gone.
    auto side = [&](std::uint64_t self, std::uint64_t other) {
        Collider* c = FindCollider(self);
        if (!c) return;
        // The other side is looked up for every call: an earlier handler may have destroyed it.
        ForEachReceiver(c, what, [&](Component& receiver) {
            Collider* o = FindCollider(other);
            if (type == PhysicsEventType::TriggerEnter)
                receiver.OnTriggerEnter(o);
            else if (type == PhysicsEventType::TriggerStay)
                receiver.OnTriggerStay(o);
            else
                receiver.OnTriggerExit(o);
        });
    };
    side(userA, userB);
    side(userB, userA);
}

void PhysicsSystem::DispatchCollision(PhysicsEventType type, const PhysicsEvent& e) {
    const char* what = type == PhysicsEventType::CollisionEnter  ? "OnCollisionEnter"
                       : type == PhysicsEventType::CollisionStay ? "OnCollisionStay"
                                                                 : "OnCollisionExit";
    const std::span<const ContactPoint> contacts = world_->Contacts(e);
    // Side b sees the normals turned round, so they point out of a, towards b.
    flipped_.assign(contacts.begin(), contacts.end());
    for (ContactPoint& p : flipped_)
        p.normal = -p.normal;

    auto side = [&](std::uint64_t self, std::uint64_t other, std::span<const ContactPoint> points,
                    Vector3 impulse, Vector3 relativeVelocity) {
        Collider* c = FindCollider(self);
        if (!c) return;
        ForEachReceiver(c, what, [&](Component& receiver) {
            // Built afresh for each receiver, as an earlier handler may have destroyed the other
            // collider. In that case its collider, and what is derived from it, stays unset.
            Collision collision;
            collision.collider = FindCollider(other);
            collision.thisCollider = FindCollider(self);
            if (Collider* o = collision.collider) {
                collision.rigidbody = o->attachedRigidbody();
                // For a collider on a child of a body, the body's object is reported and not the
                // child.
                collision.gameObject =
                    collision.rigidbody ? collision.rigidbody->gameObject() : o->gameObject();
                collision.transform = collision.gameObject->transform();
            }
            collision.relativeVelocity = relativeVelocity;
            collision.impulse = impulse;
            collision.contacts = points;
            if (type == PhysicsEventType::CollisionEnter)
                receiver.OnCollisionEnter(collision);
            else if (type == PhysicsEventType::CollisionStay)
                receiver.OnCollisionStay(collision);
            else
                receiver.OnCollisionExit(collision);
        });
    };
    // The event's relative velocity is a's relative to b; each side is told the other's relative to it.
    side(e.colliderUserA, e.colliderUserB, contacts, e.impulse, -e.relativeVelocity);
    // Along one axis, with a at 5 and b at 2, the event holds 3: a is told -3 and b is told 3. The
    // impulse is turned round for b in the same way as the normals.
    side(e.colliderUserB, e.colliderUserA, flipped_, -e.impulse, e.relativeVelocity);
}

}  // namespace engine::detail
