/*
 * Drives an AnimatorRuntime from a component: Advance applies a changed controller, updates the
 * runtime, copies its pose into transforms, runs the rigs and the onAnimatorIK handlers, then
 * calls state behaviours and sends events. Sync is the gate in front of this and of the forwarding
 * calls: it compares the `controller` field with applied_ and rebuilds the per-controller tables
 * when they differ, but waits while dispatching_ is set. The runtime numbers its animated paths as
 * channels; channels_ maps those numbers to transforms for the current controller, while bound_
 * remembers paths and rest poses across controller swaps.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/RigLayer.h"
#include "engine/anim/detail/AnimationEventDispatch.h"
#include "engine/anim/detail/AnimationScene.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace engine {

ENGINE_DEFINE_ENUM(AnimatorUpdateMode, "AnimatorUpdateMode", {{"Normal", 0}, {"UnscaledTime", 1}});

ENGINE_REGISTER(Animator, "Animator") {
    // Plain member binding: writing the field runs no setter, so a new value takes effect when
    // Sync next compares it with applied_.
    r.Field("controller", &Animator::controller);
    r.Field("applyRootMotion", &Animator::applyRootMotion);
    r.Field("speed", &Animator::speed);
    r.Field("updateMode", &Animator::updateMode);
    r.Field("keepStateOnDisable", &Animator::keepStateOnDisable);
}

namespace {

// Working space for one step's callbacks, reserved so a normal step does not allocate.
constexpr size_t kScratchReserve = 32;

}  // namespace

Animator::Animator() {
    firedScratch_.reserve(kScratchReserve);
    stateScratch_.reserve(kScratchReserve);
}

Animator::~Animator() = default;

void Animator::Awake() {
    Sync();
}

// Binding here, ahead of the next step, captures the rest pose of newly found transforms before
// WritePose changes them. Paths already in bound_ keep the rest pose taken earlier, so enabling
// again does not mistake the last animated pose for the rest pose.
void Animator::OnEnable() {
    Sync();
    BindChannels();
    detail::AnimationScene::Add(*this);
}

void Animator::OnDisable() {
    detail::AnimationScene::Remove(*this);
    if (!keepStateOnDisable) runtime_.Reset();
}

void Animator::OnDestroy() {
    detail::AnimationScene::Remove(*this);
}

// --- Controller ---------------------------------------------------------------------------------------

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorController* newController) {
    controller = newController;
    Sync();
}

void Animator::Sync() const {
    // appliedOnce_ lets the first call through even when both references are null. Afterwards an
    // unchanged controller costs one comparison, which is why each accessor can afford to call
    // this.
    if (appliedOnce_ && applied_ == controller) return;
    auto* self = const_cast<Animator*>(this);
    // Behaviour instances may be running right now: swap once they have returned.
    if (dispatching_) {
        // Until Advance picks this flag up, calls keep working on the old controller. If the field
        // is set back to the old controller before then, the later Sync finds no difference and
        // nothing is reset.
        self->swapPending_ = true;
        return;
    }
    self->ApplyController();
}

// Rebuilds what depends on the controller's layout. bound_ and rigs_ are left alone on purpose:
// they belong to the object, not to the controller.
void Animator::ApplyController() {
    applied_ = controller;
    appliedOnce_ = true;
    RuntimeAnimatorController* asset = controller.get();
    runtime_.SetController(asset ? asset->controller() : nullptr);
    behaviours_.clear();
    stateBase_.clear();
    if (const auto& ctrl = runtime_.controller()) {
        size_t states = 0;
        for (const AnimatorLayer& layer : ctrl->layers) {
            // Flattens (layer, state) into one index. With layers of 3 and 2 states the bases are
            // 0 and 3, so state 1 of layer 1 uses entry 4 of the 5 in behaviours_.
            stateBase_.push_back(states);
            states += layer.states.size();
        }
        // One empty list per state; InstancesFor fills it when an event of that state is first
        // handled.
        behaviours_.resize(states);
    }
    // Must come before BindChannels, which returns early when the sizes match: a new controller
    // with as many channels as the old one would otherwise keep the old transforms.
    channels_.clear();
    ++bindingVersion_;
    BindChannels();
}

// --- Binding ------------------------------------------------------------------------------------------

void Animator::BindChannels() {
    // Resolves each runtime channel to a transform and hands the runtime its rest pose. The work
    // is done when the channel count differs from channels_, so repeated calls are cheap; without
    // a game object it is put off to a later call. Hierarchy changes alone do not trigger it,
    // which is what Rebind is for.
    const int count = runtime_.channelCount();
    if (channels_.size() == static_cast<size_t>(count) || !gameObject()) return;
    channels_.resize(static_cast<size_t>(count));
    rootChannel_ = -1;
    for (int c = 0; c < count; ++c) {
        const std::string& path = runtime_.channelPath(c);
        if (path.empty()) rootChannel_ = c;
        auto known =
            std::find_if(bound_.begin(), bound_.end(), [&](const BoundPath& b) { return b.path == path; });
        // A path is searched for when it is new or its remembered transform is gone. A live one is
        // reused with its stored rest pose, since its present local values may already be
        // animated.
        if (known == bound_.end() || !known->transform) {
            Transform* t = transform()->Find(path);
            if (!t) {
                if (known == bound_.end()) {
                    Debug::LogWarning("{}: no transform at '{}' for the animation to move", DebugPath(),
                                      path);
                    // Remembering the missing path with a null transform keeps the warning to one
                    // per path until Rebind clears the list, while later bindings still search for
                    // it.
                    bound_.push_back(BoundPath{path, nullptr, TransformSample{}});
                }
                channels_[static_cast<size_t>(c)] = nullptr;
                continue;
            }
            const TransformSample rest{t->localPosition(), t->localRotation(), t->localScale(), 0};
            if (known == bound_.end()) {
                bound_.push_back(BoundPath{path, t, rest});
                // push_back may have moved the storage, so the iterator is taken anew before it is
                // used below.
                known = bound_.end() - 1;
            } else {
                known->transform = t;
                known->rest = rest;
            }
        }
        channels_[static_cast<size_t>(c)] = known->transform;
        runtime_.SetRestPose(c, known->rest);
    }
}

// Sync runs first so that the channels bound here are those of the assigned controller. Clearing
// bound_ drops the old rest poses and the record of missing paths, so a path that is still missing
// is warned about again.
void Animator::Rebind() {
    Sync();
    bound_.clear();
    channels_.clear();
    ++bindingVersion_;
    BindChannels();
}

Transform* Animator::GetBoundTransform(std::string_view path) const {
    const int c = runtime_.FindChannel(path);
    // The runtime can know a channel that BindChannels has not reached yet, hence the check
    // against the size of channels_.
    if (c < 0 || static_cast<size_t>(c) >= channels_.size()) return nullptr;
    return channels_[static_cast<size_t>(c)].get();
}

// --- Stepping -----------------------------------------------------------------------------------------

void Animator::StepFrame(float gameDeltaTime) {
    // In UnscaledTime mode the passed delta is ignored; `speed` still applies in both modes,
    // inside Advance.
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : gameDeltaTime);
}

void Animator::Advance(float deltaTime) {
    Sync();
    if (!runtime_.controller()) return;
    // Catches channels added since the last step and a binding that was put off for want of a game
    // object.
    BindChannels();
    // Clips and events stay alive through the callbacks even if one of them swaps the controller.
    const std::shared_ptr<const AnimatorController> keep = runtime_.controller();
    // A delta of 0.02 at speed 0.5 advances the runtime by 0.01. At speed 0 the step still runs
    // with a delta of 0, so the pose, rigs and callbacks are processed as usual.
    runtime_.Update(deltaTime * speed);
    WritePose();
    ApplyRigs();
    // Callbacks may destroy this animator. The reference turns null then, and each check below
    // returns before another member is touched.
    const Ref<Animator> self(this);
    onAnimatorIK.Invoke(*this);
    if (!self) return;
    // From here on Sync postpones controller swaps, because CallBehaviours holds references into
    // behaviours_ that ApplyController would clear.
    dispatching_ = true;
    CallBehaviours();
    if (!self) return;
    SendEvents();
    if (!self) return;
    // Cleared before the Sync below, which would otherwise only postpone the swap again.
    dispatching_ = false;
    if (swapPending_) {
        swapPending_ = false;
        Sync();
    }
}

void Animator::WritePose() {
    std::span<const TransformSample> pose = runtime_.pose();
    // Channels without a counterpart on the other side are skipped if the two sizes differ.
    const size_t count = std::min(pose.size(), channels_.size());
    for (size_t c = 0; c < count; ++c) {
        const TransformSample& s = pose[c];
        uint8_t bits = s.channels;
        // No channel bits means nothing to write, so the transform keeps whatever other code put
        // there.
        if (!bits) continue;
        Transform* t = channels_[c].get();
        if (!t) continue;
        // Masks out position and rotation for the object itself: a sample with position, rotation
        // and scale bits keeps just the scale bit, and one without scale writes nothing.
        if (applyRootMotion && static_cast<int>(c) == rootChannel_) bits &= kChannelScale;
        if (bits & kChannelPosition) t->SetLocalPosition(s.position);
        if (bits & kChannelRotation) t->SetLocalRotation(s.rotation);
        if (bits & kChannelScale) t->SetLocalScale(s.scale);
    }
}

void Animator::AddRig(RigLayer& rig) {
    // Adding a rig twice has no effect, so it is applied once per step, in the order of first
    // adding.
    for (const Ref<RigLayer>& r : rigs_)
        if (r.get() == &rig) return;
    rigs_.emplace_back(&rig);
}

void Animator::ApplyRigs() {
    if (rigs_.empty()) return;
    bool dead = false;
    for (const Ref<RigLayer>& r : rigs_) {
        if (RigLayer* rig = r.get())
            rig->Apply(*this);
        else
            dead = true;
    }
    // Dead references are erased after the loop, as erasing inside it would invalidate the
    // iteration.
    if (dead) std::erase_if(rigs_, [](const Ref<RigLayer>& r) { return !r; });
    // A rig may have added channels for its bones.
    BindChannels();
}

// --- Behaviours and events ----------------------------------------------------------------------------

Animator::Instances& Animator::InstancesFor(int layer, int state) {
    // The reference stays valid only while behaviours_ is not rebuilt; callers rely on
    // dispatching_ to hold swaps back.
    Instances& list = behaviours_[stateBase_[static_cast<size_t>(layer)] + static_cast<size_t>(state)];
    const AnimatorState& s =
        runtime_.controller()->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    // Doubles as the "already made" test. Failed entries are stored as null below so that the
    // sizes still match; without them the list would be rebuilt, and the state of its instances
    // lost, at each event. A state without behaviours returns here at once.
    if (list.size() == s.behaviours.size()) return list;
    RuntimeAnimatorController* asset = applied_.get();
    list.clear();
    for (size_t b = 0; b < s.behaviours.size(); ++b) {
        const StateMachineBehaviour* proto =
            asset ? asset->BehaviourPrototype(layer, state, static_cast<int>(b)) : nullptr;
        if (!proto) {
            list.push_back(nullptr);
            continue;
        }
        // Each animator gets its own instance of the prototype's class, so fields changed during
        // play do not reach the prototype in the shared asset.
        std::unique_ptr<Object> made = proto->GetClass().factory();
        auto* behaviour = dynamic_cast<StateMachineBehaviour*>(made.get());
        // On a failed cast `made` still owns the object and destroys it; ownership is released
        // only after the check.
        if (!behaviour) {
            list.push_back(nullptr);
            continue;
        }
        list.push_back(
            std::unique_ptr<StateMachineBehaviour>(static_cast<StateMachineBehaviour*>(made.release())));
        // The instance starts with the fields the content gave the state's behaviour.
        CloneContext clone;
        clone.Seal();
        for (const FieldInfo* f : proto->GetClass().AllFields())
            f->type->copy(f->address(static_cast<Object*>(behaviour)),
                          f->address(const_cast<Object*>(static_cast<const Object*>(proto))), clone);
    }
    return list;
}

AnimatorStateInfo Animator::StateInfoFor(int layer, int state) const {
    // The current state is tried before the next one, so if both have the same index the current
    // one's play position is reported.
    const AnimatorStateInfo current = runtime_.GetCurrentStateInfo(layer);
    if (current.stateIndex == state) return current;
    const AnimatorStateInfo next = runtime_.GetNextStateInfo(layer);
    if (next.stateIndex == state) return next;
    // A state already left: its description without a play position.
    const AnimatorState& s =
        runtime_.controller()->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    AnimatorStateInfo info;
    info.nameHash = s.nameHash;
    info.stateIndex = state;
    // Uses the same floor as playback: a missing clip, or one of zero length, counts as one
    // second.
    info.length = s.clip ? s.clip->playbackLength() : 1.0f;
    info.speed = s.speed;
    info.loop = s.clip && s.clip->loop;
    return info;
}

void Animator::CallBehaviours() {
    std::span<const AnimatorStateEvent> events = runtime_.stateEvents();
    if (events.empty()) return;
    // Iterates over a copy, because a callback can call back into the runtime that owns the viewed
    // list. The scratch vector keeps its capacity between steps.
    stateScratch_.assign(events.begin(), events.end());
    const Ref<Animator> self(this);
    const size_t count = stateScratch_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!self || i >= stateScratch_.size()) return;
        const AnimatorStateEvent e = stateScratch_[i];
        // Taken once per event, so all behaviours of the state receive the same info.
        const AnimatorStateInfo info = StateInfoFor(e.layer, e.stateIndex);
        Instances& list = InstancesFor(e.layer, e.stateIndex);
        for (size_t b = 0; b < list.size(); ++b) {
            if (!self) return;
            StateMachineBehaviour* behaviour = list[b].get();
            if (!behaviour) continue;
            // Each behaviour has its own try block: one that throws is logged and the remaining
            // ones are still called.
            try {
                switch (e.kind) {
                    case AnimatorStateEventKind::Enter:
                        behaviour->OnStateEnter(*this, info, e.layer);
                        break;
                    case AnimatorStateEventKind::Update:
                        behaviour->OnStateUpdate(*this, info, e.layer);
                        break;
                    case AnimatorStateEventKind::Exit:
                        behaviour->OnStateExit(*this, info, e.layer);
                        break;
                }
            } catch (const std::exception& ex) {
                Debug::LogError("State behaviour {} of {} failed: {}", behaviour->name(), DebugPath(),
                                ex.what());
            } catch (...) {
                Debug::LogError("State behaviour {} of {} failed with an unknown exception",
                                behaviour->name(), DebugPath());
            }
        }
    }
}

void Animator::SendEvents() {
    std::span<const FiredAnimationEvent> fired = runtime_.firedEvents();
    if (fired.empty()) return;
    // Copies the entries, not the events: they point into clip data, which the controller
    // reference held by Advance keeps alive.
    firedScratch_.assign(fired.begin(), fired.end());
    const Ref<Animator> self(this);
    const size_t count = firedScratch_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!self || i >= firedScratch_.size()) return;
        detail::SendAnimationEvent(*this, *firedScratch_[i].event, warnedEvents_);
    }
}

// --- Forwarding ---------------------------------------------------------------------------------------

bool Animator::SetFloat(std::string_view name, float value) {
    return SetFloat(StringToHash(name), value);
}
// The hash overloads do the work and the name overloads forward to them. Without a controller the
// && stops before the runtime is asked, and the setter returns false.
bool Animator::SetFloat(int32_t id, float value) {
    Sync();
    return runtime_.controller() && runtime_.SetFloat(id, value);
}
bool Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    return SetFloat(StringToHash(name), value, dampTime, deltaTime);
}
bool Animator::SetFloat(int32_t id, float value, float dampTime, float deltaTime) {
    Sync();
    return runtime_.controller() && runtime_.SetFloat(id, value, dampTime, deltaTime);
}
float Animator::GetFloat(std::string_view name) const {
    return GetFloat(StringToHash(name));
}
float Animator::GetFloat(int32_t id) const {
    Sync();
    return runtime_.controller() ? runtime_.GetFloat(id) : 0.0f;
}
bool Animator::SetInteger(std::string_view name, int value) {
    return SetInteger(StringToHash(name), value);
}
bool Animator::SetInteger(int32_t id, int value) {
    Sync();
    return runtime_.controller() && runtime_.SetInteger(id, value);
}
int Animator::GetInteger(std::string_view name) const {
    return GetInteger(StringToHash(name));
}
int Animator::GetInteger(int32_t id) const {
    Sync();
    return runtime_.controller() ? runtime_.GetInteger(id) : 0;
}
bool Animator::SetBool(std::string_view name, bool value) {
    return SetBool(StringToHash(name), value);
}
bool Animator::SetBool(int32_t id, bool value) {
    Sync();
    return runtime_.controller() && runtime_.SetBool(id, value);
}
bool Animator::GetBool(std::string_view name) const {
    return GetBool(StringToHash(name));
}
bool Animator::GetBool(int32_t id) const {
    Sync();
    return runtime_.controller() && runtime_.GetBool(id);
}
bool Animator::SetTrigger(std::string_view name) {
    return SetTrigger(StringToHash(name));
}
bool Animator::SetTrigger(int32_t id) {
    Sync();
    return runtime_.controller() && runtime_.SetTrigger(id);
}
bool Animator::ResetTrigger(std::string_view name) {
    return ResetTrigger(StringToHash(name));
}
bool Animator::ResetTrigger(int32_t id) {
    Sync();
    return runtime_.controller() && runtime_.ResetTrigger(id);
}

int Animator::layerCount() const {
    Sync();
    return runtime_.layerCount();
}
int Animator::GetLayerIndex(std::string_view name) const {
    Sync();
    return runtime_.GetLayerIndex(name);
}
std::string_view Animator::GetLayerName(int layer) const {
    Sync();
    return runtime_.GetLayerName(layer);
}
float Animator::GetLayerWeight(int layer) const {
    Sync();
    return runtime_.GetLayerWeight(layer);
}
void Animator::SetLayerWeight(int layer, float weight) {
    Sync();
    // Has no result to return, so without a controller the weight is dropped silently.
    if (runtime_.controller()) runtime_.SetLayerWeight(layer, weight);
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    return Play(StringToHash(state), layer, normalizedTime);
}
bool Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
    // Sync must precede the request, since applying a controller drops pending ones. Assigning
    // `controller` and then calling Play outside the callbacks therefore starts the state in the
    // new controller.
    Sync();
    return runtime_.controller() && runtime_.Play(stateHash, layer, normalizedTime);
}
bool Animator::CrossFade(std::string_view state, float normalizedDuration, int layer,
                         float normalizedOffset) {
    return CrossFade(StringToHash(state), normalizedDuration, layer, normalizedOffset);
}
bool Animator::CrossFade(int32_t stateHash, float normalizedDuration, int layer, float normalizedOffset) {
    Sync();
    return runtime_.controller() &&
           runtime_.CrossFade(stateHash, normalizedDuration, layer, normalizedOffset);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    Sync();
    return runtime_.GetCurrentStateInfo(layer);
}
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    Sync();
    return runtime_.GetNextStateInfo(layer);
}
bool Animator::IsInTransition(int layer) const {
    Sync();
    return runtime_.IsInTransition(layer);
}
float Animator::GetTransitionProgress(int layer) const {
    Sync();
    return runtime_.GetTransitionProgress(layer);
}
std::string_view Animator::GetCurrentClipName(int layer) const {
    Sync();
    return runtime_.GetCurrentClipName(layer);
}

}  // namespace engine
