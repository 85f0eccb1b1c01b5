/*
 * Plays an animator controller: each update moves the layers' states on in time, takes
 * transitions, collects events and blends the sampled clips into one pose. SetController() binds
 * the parameters, sets up the layer states and calls Rebuild(), which maps clip tracks to channels
 * shared by path. Play() and CrossFade() just leave a request that the next Update() applies.
 * Update() starts from the rest pose and handles layers in order, so a layer blends over the
 * result of those below it and sees the parameters they changed.
 */
#include "engine/anim/AnimatorRuntime.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"

namespace engine {

namespace {

// Adds w * q to acc, on the hemisphere of reference so opposite signs of one rotation do not cancel.
void AccumulateRotation(Quaternion& acc, Quaternion q, Quaternion reference, float w) {
    if (Quaternion::Dot(q, reference) < 0.0f) w = -w;
    // The sum is left unnormalised, so callers can top up missing weight before they normalise.
    acc.x += q.x * w;
    acc.y += q.y * w;
    acc.z += q.z * w;
    acc.w += q.w * w;
}

// Linear blend, then normalised. Flipping b when the dot product is negative takes the shorter way
// round, since q and -q are the same rotation.
Quaternion NlerpTo(Quaternion a, Quaternion b, float t) {
    if (Quaternion::Dot(a, b) < 0.0f) b = Quaternion{-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .normalized();
}

}  // namespace

AnimatorRuntime::AnimatorRuntime(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

void AnimatorRuntime::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The old controller stays alive until the parameters have copied what they keep from it.
    std::shared_ptr<const AnimatorController> old = std::move(controller_);
    controller_ = std::move(controller);
    // Must precede Rebuild(), which looks up curve parameters in params_ and sizes arrays by its
    // count.
    params_.Bind(controller_.get());
    layers_.clear();
    if (controller_) {
        for (const AnimatorLayer& layer : controller_->layers) {
            LayerState ls;
            // A default state out of range is pulled in, so index 5 of 3 states becomes 2. A layer
            // without states gets -1, which Update() skips.
            ls.current =
                layer.states.empty() ? -1 : std::clamp(layer.defaultState, 0, int(layer.states.size()) - 1);
            ls.weight = layer.defaultWeight;
            layers_.push_back(ls);
        }
    }
    // Fired events hold pointers into the clips of the old controller, which may be freed when old
    // goes out of scope.
    firedEvents_.clear();
    stateEvents_.clear();
    Rebuild();
}

// Returns parameters and layers to their defaults but keeps channels, bindings and rest poses, so
// no Rebuild() is needed. The pose itself changes at the next Update().
void AnimatorRuntime::Reset() {
    params_.ResetToDefaults();
    if (!controller_) return;
    for (size_t l = 0; l < layers_.size(); ++l) {
        const AnimatorLayer& layer = controller_->layers[l];
        LayerState ls;
        ls.current =
            layer.states.empty() ? -1 : std::clamp(layer.defaultState, 0, int(layer.states.size()) - 1);
        ls.weight = layer.defaultWeight;
        layers_[l] = ls;
    }
    firedEvents_.clear();
    stateEvents_.clear();
}

// Recomputes what depends on the controller: channels, track and curve bindings, per-layer lists
// and accumulators. Channel indices may change here, so any index obtained earlier has to be
// looked up again.
void AnimatorRuntime::Rebuild() {
    std::vector<std::string> oldPaths = std::move(channelPaths_);
    std::vector<TransformSample> oldRest = std::move(rest_);
    // Channels asked for through AddChannel() come first and survive a change of controller; clip
    // paths are appended after them.
    channelPaths_ = externalPaths_;
    // Returns the channel of a path and appends it if new, so tracks with the same path in
    // different clips write to the same channel.
    auto channelFor = [this](const std::string& path) {
        const int found = FindChannel(path);
        if (found >= 0) return found;
        channelPaths_.push_back(path);
        return static_cast<int>(channelPaths_.size()) - 1;
    };

    bindings_.clear();
    stateBase_.clear();
    layerChannels_.clear();
    layerMember_.clear();
    layerBits_.clear();
    layerParameters_.clear();
    if (controller_) {
        for (const AnimatorLayer& layer : controller_->layers) {
            // bindings_ is one flat list over all layers. With layers of 3 and 2 states the bases
            // are 0 and 3, and state 1 of the second layer sits at 4. States without a clip still
            // push an empty binding, or the later offsets would shift.
            stateBase_.push_back(bindings_.size());
            for (const AnimatorState& state : layer.states) {
                StateBinding b;
                if (state.clip) {
                    const AnimationClip& clip = *state.clip;
                    for (size_t t = 0; t < clip.tracks.size(); ++t) {
                        b.trackChannel.push_back(channelFor(clip.tracks[t].path));
                        // The track's value at time 0 is what additive layers subtract, so it is
                        // sampled once here.
                        b.reference.push_back(clip.SampleTrack(t, 0.0f));
                    }
                    for (const ParameterCurve& pc : clip.parameterCurves) {
                        const int p = params_.IndexOf(pc.parameter);
                        // A curve whose parameter is missing or not a float stores -1 rather than
                        // being left out, which keeps this list parallel to clip.parameterCurves.
                        b.curveParameter.push_back(
                            p >= 0 && params_.definition(p).type == AnimatorParameterType::Float ? p : -1);
                    }
                }
                bindings_.push_back(std::move(b));
            }
        }
    }

    const size_t channels = channelPaths_.size();
    rest_.assign(channels, TransformSample{});
    // Rest poses are carried over by path because the indices may have moved; new paths keep the
    // default sample.
    for (size_t c = 0; c < channels; ++c) {
        for (size_t o = 0; o < oldPaths.size(); ++o) {
            if (oldPaths[o] == channelPaths_[c]) rest_[c] = oldRest[o];
        }
    }
    pose_ = rest_;
    for (TransformSample& s : pose_)
        s.channels = 0;

    // What each layer animates, limited to its mask.
    if (controller_) {
        for (size_t l = 0; l < controller_->layers.size(); ++l) {
            const AnimatorLayer& layer = controller_->layers[l];
            // Union over the layer's states: if one state moves a path's position and another its
            // rotation, the layer owns both for that path, and a state lacking one of them leaves
            // that share to the pose below.
            std::vector<uint8_t> bits(channels, 0);
            std::vector<bool> params(static_cast<size_t>(params_.count()), false);
            for (size_t s = 0; s < layer.states.size(); ++s) {
                const AnimatorState& state = layer.states[s];
                if (!state.clip) continue;
                const StateBinding& b = bindings_[stateBase_[l] + s];
                for (size_t t = 0; t < state.clip->tracks.size(); ++t) {
                    bits[static_cast<size_t>(b.trackChannel[t])] |= state.clip->tracks[t].channels();
                }
                for (int p : b.curveParameter) {
                    if (p >= 0) params[static_cast<size_t>(p)] = true;
                }
            }
            std::vector<int> list;
            std::vector<uint8_t> listBits;
            for (size_t c = 0; c < channels; ++c) {
                if (!bits[c]) continue;
                // The mask is compared by full path, so listing a parent does not bring in its
                // children.
                const bool inMask = layer.mask.empty() || std::find(layer.mask.begin(), layer.mask.end(),
                                                                    channelPaths_[c]) != layer.mask.end();
                if (!inMask) continue;
                list.push_back(static_cast<int>(c));
                listBits.push_back(bits[c]);
            }
            // member is indexed by channel, whereas listBits runs parallel to list. BlendLayer()
            // uses the first while sampling tracks and the second while writing the pose.
            std::vector<uint8_t> member(channels, 0);
            for (int c : list)
                member[static_cast<size_t>(c)] = 1;
            layerMember_.push_back(std::move(member));
            layerChannels_.push_back(std::move(list));
            layerBits_.push_back(std::move(listBits));
            // Parameters driven by curves are gathered without regard to the mask, which limits
            // transforms alone.
            std::vector<int> plist;
            for (size_t p = 0; p < params.size(); ++p) {
                if (params[p]) plist.push_back(static_cast<int>(p));
            }
            layerParameters_.push_back(std::move(plist));
        }
    }

    accPosition_.assign(channels, Vector3::zero());
    accScale_.assign(channels, Vector3::zero());
    accRotation_.assign(channels, Quaternion{0, 0, 0, 0});
    accWeights_.assign(channels, Vector3::zero());
    accParameter_.assign(static_cast<size_t>(params_.count()), 0.0f);
    accParameterWeight_.assign(static_cast<size_t>(params_.count()), 0.0f);
    // BlendLayer() compares these stamps with updateStamp_ to tell whether a lower layer has
    // already written a parameter in the current update.
    parameterStamp_.assign(static_cast<size_t>(params_.count()), 0u);
    // Every state can fire events and notifications; reserve so a normal update does not allocate.
    firedEvents_.reserve(64);
    stateEvents_.reserve(32);
}

int AnimatorRuntime::FindChannel(std::string_view path) const {
    for (size_t i = 0; i < channelPaths_.size(); ++i) {
        if (channelPaths_[i] == path) return static_cast<int>(i);
    }
    return -1;
}

// Returns the channel for a path, creating it if needed, and records the path as external so that
// Rebuild() keeps it even if no clip uses it.
int AnimatorRuntime::AddChannel(std::string_view path) {
    const int found = FindChannel(path);
    if (found >= 0) {
        if (std::find(externalPaths_.begin(), externalPaths_.end(), path) == externalPaths_.end()) {
            externalPaths_.emplace_back(path);
        }
        return found;
    }
    externalPaths_.emplace_back(path);
    channelPaths_.emplace_back(path);
    // The per-channel arrays must grow together, since one index addresses them all. The new path
    // belongs to no bound clip, so it is a member of no layer, and the layers' channel lists stay
    // as they are.
    rest_.push_back(TransformSample{});
    pose_.push_back(TransformSample{});
    pose_.back().channels = 0;
    accPosition_.push_back(Vector3::zero());
    accScale_.push_back(Vector3::zero());
    accRotation_.push_back(Quaternion{0, 0, 0, 0});
    accWeights_.push_back(Vector3::zero());
    for (std::vector<uint8_t>& member : layerMember_)
        member.push_back(0);
    return static_cast<int>(channelPaths_.size()) - 1;
}

void AnimatorRuntime::SetRestPose(int channel, const TransformSample& rest) {
    if (channel < 0 || channel >= channelCount()) return;
    rest_[static_cast<size_t>(channel)] = rest;
    // Update() copies rest_ into pose_ and BlendLayer() adds the bits it animates, so a rest pose
    // is stored with no channel marked.
    rest_[static_cast<size_t>(channel)].channels = 0;
}

// Does no range checks; callers must pass a valid layer and a state index that is not -1.
const AnimatorState& AnimatorRuntime::StateAt(int layer, int state) const {
    return controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
}

AnimatorRuntime::StateBinding& AnimatorRuntime::BindingAt(int layer, int state) {
    return bindings_[stateBase_[static_cast<size_t>(layer)] + static_cast<size_t>(state)];
}

// Reads the parameter at the time of the call, so changing it affects a state already playing:
// speed 2 with a parameter of 0.5 gives 1. A negative result plays backwards.
float AnimatorRuntime::StateSpeed(const AnimatorState& s) const {
    float speed = s.speed;
    if (s.speedParameterIndex >= 0) speed *= params_.floatAt(s.speedParameterIndex);
    return speed;
}

// A state without a clip counts as one second long, which gives Advance() a divisor and keeps exit
// times usable.
float AnimatorRuntime::StateLength(const AnimatorState& s) const {
    return s.clip ? s.clip->playbackLength() : 1.0f;
}

int AnimatorRuntime::GetLayerIndex(std::string_view name) const {
    return controller_ ? controller_->FindLayer(name) : -1;
}

// The view points into the controller's own string, so it is good only while that controller is
// alive.
std::string_view AnimatorRuntime::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return controller_->layers[static_cast<size_t>(layer)].name;
}

float AnimatorRuntime::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<size_t>(layer)].weight;
}

void AnimatorRuntime::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        Debug::LogWarning("Animator: no layer {} to set the weight of", layer);
        return;
    }
    layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// A layer of 0 or more is searched alone; a negative one searches all layers and the first with
// the state wins. Returns the layer or -1, with the state's index in *stateIndex. Without a
// controller *stateIndex is not written.
int AnimatorRuntime::ResolveLayer(int32_t stateHash, int layer, int* stateIndex) const {
    if (!controller_) return -1;
    if (layer >= 0) {
        *stateIndex = controller_->FindState(layer, stateHash);
        return *stateIndex >= 0 ? layer : -1;
    }
    for (int l = 0; l < layerCount(); ++l) {
        *stateIndex = controller_->FindState(l, stateHash);
        if (*stateIndex >= 0) return l;
    }
    return -1;
}

// Checks that the state exists and stores a request; the switch happens in the next Update(). Each
// layer has one request slot, so a later Play() or CrossFade() on it before then replaces this
// one.
bool AnimatorRuntime::Play(int32_t stateHash, int layer, float normalizedTime) {
    int state = -1;
    const int l = ResolveLayer(stateHash, layer, &state);
    if (l < 0) {
        Debug::LogWarning("Animator: no state with hash {} on layer {} to play", stateHash, layer);
        return false;
    }
    layers_[static_cast<size_t>(l)].request = Request{Request::Kind::Play, state, normalizedTime, 0.0f};
    return true;
}

// Uses the same request slot as Play(). The duration is a fraction of the source state's length,
// and a negative one becomes 0, which switches at once.
bool AnimatorRuntime::CrossFade(int32_t stateHash, float normalizedDuration, int layer,
                                float normalizedOffset) {
    int state = -1;
    const int l = ResolveLayer(stateHash, layer, &state);
    if (l < 0) {
        Debug::LogWarning("Animator: no state with hash {} on layer {} to cross-fade to", stateHash, layer);
        return false;
    }
    layers_[static_cast<size_t>(l)].request =
        Request{Request::Kind::CrossFade, state, normalizedOffset, std::max(0.0f, normalizedDuration)};
    return true;
}

// The time is the running normalised time, not wrapped: 2.25 on a looping clip is a quarter into
// the third pass. A bad layer or one without states returns a default info.
AnimatorStateInfo AnimatorRuntime::GetCurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount()) return info;
    const LayerState& ls = layers_[static_cast<size_t>(layer)];
    if (ls.current < 0) return info;
    const AnimatorState& s = StateAt(layer, ls.current);
    return AnimatorStateInfo{s.nameHash,     ls.current,    static_cast<float>(ls.currentTime),
                             StateLength(s), StateSpeed(s), s.clip && s.clip->loop};
}

AnimatorStateInfo AnimatorRuntime::GetNextStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount()) return info;
    const LayerState& ls = layers_[static_cast<size_t>(layer)];
    if (ls.next < 0) return info;
    const AnimatorState& s = StateAt(layer, ls.next);
    return AnimatorStateInfo{s.nameHash,     ls.next,       static_cast<float>(ls.nextTime),
                             StateLength(s), StateSpeed(s), s.clip && s.clip->loop};
}

bool AnimatorRuntime::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].next >= 0;
}

float AnimatorRuntime::GetTransitionProgress(int layer) const {
    if (!IsInTransition(layer)) return 0.0f;
    const LayerState& ls = layers_[static_cast<size_t>(layer)];
    // Elapsed 0.1 s of 0.4 s gives 0.25. A duration of zero counts as complete, which also avoids
    // dividing by it.
    return ls.duration > 0.0f ? std::clamp(ls.elapsed / ls.duration, 0.0f, 1.0f) : 1.0f;
}

std::string_view AnimatorRuntime::GetCurrentClipName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerState& ls = layers_[static_cast<size_t>(layer)];
    if (ls.current < 0) return {};
    const AnimatorState& s = StateAt(layer, ls.current);
    return s.clip ? std::string_view(s.clip->name) : std::string_view();
}

// Queues a notification for states that have behaviours. The queue is emptied at the start of the
// next Update(), so it must be read before that.
void AnimatorRuntime::Notify(AnimatorStateEventKind kind, int layer, int state) {
    const AnimatorState& s = StateAt(layer, state);
    if (s.behaviours.empty()) return;
    stateEvents_.push_back(AnimatorStateEvent{kind, layer, state, s.nameHash});
}

// Takes the layer's pending request and clears the slot first, so it is applied once even when it
// turns out to change nothing.
void AnimatorRuntime::ApplyRequest(int layerIndex) {
    LayerState& ls = layers_[static_cast<size_t>(layerIndex)];
    const Request r = ls.request;
    ls.request = Request{};
    if (r.kind == Request::Kind::None) return;

    if (r.kind == Request::Kind::Play) {
        const bool same = ls.next < 0 && ls.current == r.state;
        // The state is already playing alone and no time was asked for, so it runs on without Exit
        // and Enter.
        if (same && r.time == kKeepTime) return;
        if (ls.next >= 0) Notify(AnimatorStateEventKind::Exit, layerIndex, ls.next);
        // While enterPending is set the current state has not been announced, and an Exit without
        // a preceding Enter would be unbalanced.
        if (!ls.enterPending) Notify(AnimatorStateEventKind::Exit, layerIndex, ls.current);
        ls.next = -1;
        ls.current = r.state;
        ls.currentTime = r.time == kKeepTime ? 0.0 : r.time;
        // Lets an event placed exactly at the start time fire in the first step; Advance() clears
        // the flag afterwards.
        ls.currentFromStart = true;
        ls.enterPending = true;
        return;
    }

    // A fade to this state is already running, so it continues instead of starting over.
    if (ls.next == r.state) return;
    // A layer blends two states at most. If A is fading to B and a fade to C arrives, A exits at
    // once, B becomes current at the time it had reached, and the fade from B to C begins.
    if (ls.next >= 0) {
        Notify(AnimatorStateEventKind::Exit, layerIndex, ls.current);
        ls.current = ls.next;
        ls.currentTime = ls.nextTime;
        ls.currentFromStart = ls.nextFromStart;
        ls.next = -1;
    }
    // Stands in for an authored transition. fixedDuration keeps its default of false, so
    // StartTransition() reads the duration as a fraction.
    AnimatorTransition t;
    t.toState = r.state;
    t.duration = r.duration;
    t.offset = r.time;
    StartTransition(layerIndex, t);
}

// Begins a blend to t.toState, or switches at once for a zero duration. Both callers make sure
// that no other transition is running on the layer.
void AnimatorRuntime::StartTransition(int layerIndex, const AnimatorTransition& t) {
    LayerState& ls = layers_[static_cast<size_t>(layerIndex)];
    // A cross-fade can arrive before Update() has announced the current state; sending Enter now
    // keeps it ahead of that state's Exit.
    if (ls.enterPending) {
        Notify(AnimatorStateEventKind::Enter, layerIndex, ls.current);
        ls.enterPending = false;
    }
    float seconds = t.duration;
    if (!t.fixedDuration) {
        const AnimatorState& from = StateAt(layerIndex, ls.current);
        const float speed = std::fabs(StateSpeed(from));
        // The fraction is of the time the source really takes to play: 0.25 of a 2 s clip at speed
        // 2 is 0.25 s. The absolute value serves backward playback, and a speed near zero is
        // replaced by 1 so the result stays finite.
        seconds = t.duration * StateLength(from) / (speed > 1e-6f ? speed : 1.0f);
    }
    // With no blend time next stays at -1 and the target becomes current directly, with Exit and
    // Enter sent in that order.
    if (seconds <= 0.0f) {
        Notify(AnimatorStateEventKind::Exit, layerIndex, ls.current);
        ls.current = t.toState;
        ls.currentTime = t.offset;
        ls.currentFromStart = true;
        Notify(AnimatorStateEventKind::Enter, layerIndex, ls.current);
        return;
    }
    ls.next = t.toState;
    ls.nextTime = t.offset;
    ls.nextFromStart = true;
    ls.elapsed = 0.0f;
    ls.duration = seconds;
    Notify(AnimatorStateEventKind::Enter, layerIndex, ls.next);
}

// Fires the clip's events passed between normalised times t0 and t1, in playing order. The start
// is excluded and the end included, so an event on the boundary of two updates fires once;
// includeStart admits the start for a state just entered.
void AnimatorRuntime::CollectEvents(int layerIndex, const AnimatorState& state, double t0, double t1,
                                    bool includeStart, float weight) {
    if (!state.clip || state.clip->events.empty()) return;
    const AnimationClip& clip = *state.clip;
    const double len = clip.playbackLength();
    auto fire = [&](const AnimationEvent& e) {
        firedEvents_.push_back(FiredAnimationEvent{&e, &clip, layerIndex, state.nameHash, weight});
    };
    auto inForward = [&](double p) { return (p > t0 || (includeStart && p == t0)) && p <= t1; };
    auto inBackward = [&](double p) { return (p < t0 || (includeStart && p == t0)) && p >= t1; };
    if (t1 >= t0) {
        if (!clip.loop) {
            for (const AnimationEvent& e : clip.events) {
                if (inForward(e.time / len)) fire(e);
            }
            return;
        }
        // Looping time counts passes, so an event is tested in each pass touched. From 0.9 to 1.2,
        // an event at 0.2 s of a 2 s clip is tried at 0.1 and at 1.1, and fires for the latter.
        double k0 = std::floor(t0);
        const double k1 = std::floor(t1);
        // Bounds the work after a very long step by dropping the earliest passes and keeping the
        // last kMaxPassesPerUpdate.
        if (k1 - k0 >= kMaxPassesPerUpdate) k0 = k1 - (kMaxPassesPerUpdate - 1);
        for (double k = k0; k <= k1; k += 1.0) {
            for (const AnimationEvent& e : clip.events) {
                if (inForward(k + e.time / len)) fire(e);
            }
        }
        return;
    }
    // Playing backwards: the mirror image, latest event first.
    if (!clip.loop) {
        for (auto it = clip.events.rbegin(); it != clip.events.rend(); ++it) {
            if (inBackward(it->time / len)) fire(*it);
        }
        return;
    }
    double k0 = std::floor(t0);
    double k1 = std::floor(t1);
    // k1 is the lower end here, so raising it drops the passes reached last and keeps those
    // nearest the start.
    if (k0 - k1 >= kMaxPassesPerUpdate) k1 = k0 - (kMaxPassesPerUpdate - 1);
    for (double k = k0; k >= k1; k -= 1.0) {
        for (auto it = clip.events.rbegin(); it != clip.events.rend(); ++it) {
            if (inBackward(k + it->time / len)) fire(*it);
        }
    }
}

// Moves one state's time and fires the events it crosses. Time is normalised: 0.1 s at speed 1 in
// a 2 s clip adds 0.05. The caller gets the time before the step through previous, which the
// exit-time test needs.
void AnimatorRuntime::Advance(int layerIndex, int state, double& time, bool& fromStart, float dt,
                              float weight, double* previous) {
    const AnimatorState& s = StateAt(layerIndex, state);
    const double before = time;
    time += static_cast<double>(dt) * StateSpeed(s) / StateLength(s);
    // Without looping, backward playback stops at 0. There is no upper limit, so time runs on past
    // 1 and exit times above 1 can still be reached.
    if (!(s.clip && s.clip->loop)) time = std::max(time, 0.0);
    CollectEvents(layerIndex, s, before, time, fromStart, weight);
    fromStart = false;
    if (previous) *previous = before;
}

// All conditions must hold; an empty list holds, which leaves the decision to the exit time.
// Triggers are read here without being cleared, since the exit time may still block the
// transition.
bool AnimatorRuntime::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        // A condition Finalize() could not resolve blocks its transition instead of being ignored.
        if (c.parameterIndex < 0) return false;
        const AnimatorParameterType type = params_.definition(c.parameterIndex).type;
        const float value = type == AnimatorParameterType::Float
                                ? params_.floatAt(c.parameterIndex)
                                : static_cast<float>(params_.intAt(c.parameterIndex));
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::Greater:
                ok = value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = value < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold loses its fraction in the cast, so 2.7 compares as 2.
                ok = params_.intAt(c.parameterIndex) == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEquals:
                ok = params_.intAt(c.parameterIndex) != static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::If:
                ok = params_.boolAt(c.parameterIndex);
                break;
            case AnimatorConditionMode::IfNot:
                ok = !params_.boolAt(c.parameterIndex);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// An exit time below 1 opens in every pass of a state once the pass reaches it; an exit time of 1 or
// more opens once, when the state's normalised time reaches it.
bool AnimatorRuntime::ExitTimeReached(const AnimatorTransition& t, double before, double after) const {
    if (!t.hasExitTime) return true;
    const double e = t.exitTime;
    // Covers the first pass and any time below 0; nothing opens until the exit time has been
    // reached once.
    if (after < e) return false;
    if (e >= 1.0) return true;
    // The second test catches a step that passes the exit time and wraps. With 0.75, going from
    // 0.7 to 1.1 leaves a fraction of 0.1, but the floor rises from 0 to 1, so it opens; going
    // from 1.2 to 1.5 does not.
    return after - std::floor(after) >= e || std::floor(after) > std::floor(before);
}

// Picks the first transition in list order that is ready, any-state ones ahead of the current
// state's own. An exit time on an any-state transition is measured against the current state's
// time.
void AnimatorRuntime::CheckTransitions(int layerIndex, double before, double after) {
    LayerState& ls = layers_[static_cast<size_t>(layerIndex)];
    const AnimatorLayer& layer = controller_->layers[static_cast<size_t>(layerIndex)];
    const AnimatorTransition* chosen = nullptr;
    for (const AnimatorTransition& t : layer.anyStateTransitions) {
        if (t.toState == ls.current && !t.canTransitionToSelf) continue;
        if (ConditionsHold(t) && ExitTimeReached(t, before, after)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen) {
        for (const AnimatorTransition& t : StateAt(layerIndex, ls.current).transitions) {
            if (ConditionsHold(t) && ExitTimeReached(t, before, after)) {
                chosen = &t;
                break;
            }
        }
    }
    if (!chosen) return;
    // Only the chosen transition uses up its triggers; others stay set for a later check. As
    // layers run in order, a trigger consumed by a lower layer is already false for the layers
    // above it.
    for (const AnimatorCondition& c : chosen->conditions) {
        if (c.parameterIndex >= 0 &&
            params_.definition(c.parameterIndex).type == AnimatorParameterType::Trigger) {
            params_.setBoolAt(c.parameterIndex, false);
        }
    }
    StartTransition(layerIndex, *chosen);
}

// Advances the animator by deltaTime seconds and rebuilds the pose. Events and notifications from
// the previous call are discarded first, even without a controller.
void AnimatorRuntime::Update(float deltaTime) {
    firedEvents_.clear();
    stateEvents_.clear();
    if (!controller_) return;
    ++updateStamp_;
    // Blending starts from the rest pose each time, so nothing accumulates from the previous
    // update.
    std::copy(rest_.begin(), rest_.end(), pose_.begin());

    for (int l = 0; l < layerCount(); ++l) {
        LayerState& ls = layers_[static_cast<size_t>(l)];
        if (ls.current < 0) continue;
        // Read before ApplyRequest() clears the slot; it keeps an automatic transition from
        // overriding an explicit request in the same update.
        const bool requested = ls.request.kind != Request::Kind::None;
        ApplyRequest(l);
        if (ls.enterPending) {
            Notify(AnimatorStateEventKind::Enter, l, ls.current);
            ls.enterPending = false;
        }
        // Events carry the blend weights from before this step: at progress 0.25 the outgoing
        // state's events get 0.75 and the incoming ones 0.25.
        const float p = ls.next >= 0 ? GetTransitionProgress(l) : 0.0f;
        double before = ls.currentTime;
        Advance(l, ls.current, ls.currentTime, ls.currentFromStart, deltaTime, 1.0f - p, &before);
        Notify(AnimatorStateEventKind::Update, l, ls.current);
        bool finished = false;
        if (ls.next >= 0) {
            Advance(l, ls.next, ls.nextTime, ls.nextFromStart, deltaTime, p, nullptr);
            Notify(AnimatorStateEventKind::Update, l, ls.next);
            ls.elapsed += deltaTime;
            if (ls.elapsed >= ls.duration) {
                Notify(AnimatorStateEventKind::Exit, l, ls.current);
                // The target has been advancing during the blend, so it takes over at the time it
                // reached rather than restarting, and gets no second Enter.
                ls.current = ls.next;
                ls.currentTime = ls.nextTime;
                ls.currentFromStart = ls.nextFromStart;
                ls.next = -1;
                finished = true;
            }
        }
        // Transitions are checked only when the layer plays a single state. After a blend has just
        // finished, before belongs to the state that left, so the check waits for the next update.
        if (ls.next < 0 && !finished && !requested) CheckTransitions(l, before, ls.currentTime);

        Contribution parts[2];
        size_t count = 0;
        // Recomputed because the step or a new transition may have changed it. A transition
        // started just above has elapsed 0, so its target weighs nothing until the next update.
        const float weightNext = GetTransitionProgress(l);
        parts[count++] = Contribution{ls.current, ls.currentTime, ls.next >= 0 ? 1.0f - weightNext : 1.0f};
        if (ls.next >= 0) parts[count++] = Contribution{ls.next, ls.nextTime, weightNext};
        // Runs after this layer's transition check, so curve values written here affect this
        // layer's conditions in the next update but those of higher layers in this one.
        BlendLayer(l, std::span<const Contribution>(parts, count));
    }
}

// Sums the weighted samples of one or two states, then mixes the result into the pose left by
// lower layers. The first layer plays as an override at full weight whatever its settings say.
void AnimatorRuntime::BlendLayer(int layerIndex, std::span<const Contribution> contributions) {
    const AnimatorLayer& layer = controller_->layers[static_cast<size_t>(layerIndex)];
    const float layerWeight = layerIndex == 0 ? 1.0f : layers_[static_cast<size_t>(layerIndex)].weight;
    const bool additive = layerIndex > 0 && layer.blending == AnimatorLayerBlending::Additive;
    const std::vector<int>& channels = layerChannels_[static_cast<size_t>(layerIndex)];
    const std::vector<uint8_t>& bits = layerBits_[static_cast<size_t>(layerIndex)];
    const std::vector<int>& parameters = layerParameters_[static_cast<size_t>(layerIndex)];
    // A silent layer leaves the pose and parameters alone, though Update() still runs its states,
    // transitions and events.
    if (layerWeight <= 0.0f) return;

    // The accumulators are shared by all layers, so the entries this layer will use are cleared
    // first.
    for (int c : channels) {
        accPosition_[static_cast<size_t>(c)] = Vector3::zero();
        accScale_[static_cast<size_t>(c)] = Vector3::zero();
        accRotation_[static_cast<size_t>(c)] = Quaternion{0, 0, 0, 0};
        accWeights_[static_cast<size_t>(c)] = Vector3::zero();
    }
    for (int p : parameters) {
        accParameter_[static_cast<size_t>(p)] = 0.0f;
        accParameterWeight_[static_cast<size_t>(p)] = 0.0f;
    }

    for (const Contribution& part : contributions) {
        const AnimatorState& state = StateAt(layerIndex, part.state);
        // A state without a clip adds no weight; the shortfall is made up from the pose below
        // further down.
        if (!state.clip || part.weight <= 0.0f) continue;
        const AnimationClip& clip = *state.clip;
        const StateBinding& binding = BindingAt(layerIndex, part.state);
        const float clipTime = clip.LocalTime(static_cast<float>(part.time * clip.playbackLength()));
        const std::vector<uint8_t>& member = layerMember_[static_cast<size_t>(layerIndex)];
        const float w = part.weight;
        for (size_t t = 0; t < clip.tracks.size(); ++t) {
            const size_t c = static_cast<size_t>(binding.trackChannel[t]);
            if (!member[c]) continue;  // masked out: not worth sampling
            TransformSample s = clip.SampleTrack(t, clipTime);
            // Additive layers apply the change since the clip's first sample, so a clip standing
            // at time 0 adds nothing. The rotation delta is relative to the reference, hence the
            // multiplication on the right when it is applied.
            if (additive) {
                const TransformSample& ref = binding.reference[t];
                s.position = s.position - ref.position;
                s.scale = s.scale - ref.scale;
                s.rotation = Quaternion::Inverse(ref.rotation) * s.rotation;
            }
            if (s.channels & kChannelPosition) {
                accPosition_[c] += s.position * w;
                accWeights_[c].x += w;
            }
            if (s.channels & kChannelRotation) {
                // Both contributions have to be aligned to the same reference before summing: the
                // pose below for an override, identity for a delta.
                const Quaternion hemisphere = additive ? Quaternion::identity() : pose_[c].rotation;
                AccumulateRotation(accRotation_[c], s.rotation, hemisphere, w);
                accWeights_[c].y += w;
            }
            if (s.channels & kChannelScale) {
                accScale_[c] += s.scale * w;
                accWeights_[c].z += w;
            }
        }
        for (size_t k = 0; k < clip.parameterCurves.size(); ++k) {
            const int p = binding.curveParameter[k];
            if (p < 0) continue;
            accParameter_[static_cast<size_t>(p)] += clip.parameterCurves[k].curve.Evaluate(clipTime) * w;
            accParameterWeight_[static_cast<size_t>(p)] += w;
        }
    }

    // Missing weight takes the pose below (nothing, for an additive layer), then the layer blends in.
    for (size_t i = 0; i < channels.size(); ++i) {
        const size_t c = static_cast<size_t>(channels[i]);
        TransformSample& out = pose_[c];
        const Vector3 got = accWeights_[c];
        if (bits[i] & kChannelPosition) {
            if (additive) {
                out.position += accPosition_[c] * layerWeight;
            } else {
                // With a weight of 0.75 at position 8 over a pose at 4, the sum is 6 + 4 * 0.25 =
                // 7; a layer weight of 0.5 then gives 5.5.
                const Vector3 value = accPosition_[c] + out.position * std::max(0.0f, 1.0f - got.x);
                out.position = Vector3::LerpUnclamped(out.position, value, layerWeight);
            }
        }
        if (bits[i] & kChannelRotation) {
            if (additive) {
                Quaternion delta = accRotation_[c];
                // Identity fills the missing weight. Without it, normalising would turn a delta of
                // weight 0.25 into a full one, and a channel no state touched would be a zero
                // quaternion.
                AccumulateRotation(delta, Quaternion::identity(), Quaternion::identity(),
                                   std::max(0.0f, 1.0f - got.y));
                out.rotation =
                    (out.rotation * NlerpTo(Quaternion::identity(), delta.normalized(), layerWeight))
                        .normalized();
            } else {
                Quaternion value = accRotation_[c];
                // The pose below fills the missing weight for the same reason, so an untouched
                // channel keeps its rotation.
                AccumulateRotation(value, out.rotation, out.rotation, std::max(0.0f, 1.0f - got.y));
                out.rotation = NlerpTo(out.rotation, value.normalized(), layerWeight);
            }
        }
        if (bits[i] & kChannelScale) {
            if (additive) {
                out.scale += accScale_[c] * layerWeight;
            } else {
                const Vector3 value = accScale_[c] + out.scale * std::max(0.0f, 1.0f - got.z);
                out.scale = Vector3::LerpUnclamped(out.scale, value, layerWeight);
            }
        }
        out.channels |= bits[i];
    }

    // Float curves: the base of a parameter is its default unless a lower layer drove it this update.
    for (int p : parameters) {
        const size_t pi = static_cast<size_t>(p);
        // Starting from the default rather than last update's result keeps a partial weight from
        // feeding on itself. It also means that a value set by hand on a curve-driven parameter is
        // overwritten here.
        const float below =
            parameterStamp_[pi] == updateStamp_ ? params_.floatAt(p) : params_.definition(p).defaultFloat;
        // With a base of 1 and a curve value of 3 at weight 0.5, the sum is 1.5 + 1 * 0.5 = 2, and
        // a layer weight of 0.5 stores 1.5.
        const float value = accParameter_[pi] + below * std::max(0.0f, 1.0f - accParameterWeight_[pi]);
        params_.setFloatAt(p, below + (value - below) * layerWeight);
        parameterStamp_[pi] = updateStamp_;
    }
}

}  // namespace engine
