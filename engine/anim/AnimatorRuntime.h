#pragma once
// The live state of one animator, independent of the object model: parameters, each layer's state
// machine and cross-fade, the blended pose of the animated transforms, clip curves written to
// parameters, the animation events passed and state enter / update / exit notifications.
//
// One Update(dt):
//   1. applies the Play / CrossFade requests made since the last update (like the transitions they
//      take effect at the next update, so state info read in between still shows the old state);
//   2. per layer, advances the current state (and the next one during a transition), records the
//      events passed, ends a finished transition, then checks the transitions: any-state transitions
//      first, then the current state's, in authored order; at most one starts per layer and update, and
//      none while a transition runs. Triggers tested by the transition taken are reset;
//   3. samples the states and blends the pose: each layer starts from the pose below it (the rest pose
//      for the first layer); within a layer the two states of a cross-fade weigh 1 - p and p, and a
//      state that does not animate a channel its layer animates contributes the pose below. Override
//      layers then blend towards their result by the layer weight on the paths of their mask; additive
//      layers add their difference from each clip's first frame, scaled by the layer weight. The first
//      layer always has full weight. Clip float curves are blended the same way into their parameters.
// After Update the caller reads firedEvents(), stateEvents() and pose(); pose() is writable so
// game-side inverse kinematics and rig layers can change bones before the pose is applied.
//
// Events: each event is reported once per pass of its clip, in time order, including passes wrapped
// inside one update (at most kMaxPassesPerUpdate passes of a clip are reported in one update). An
// event at time 0 fires when its state is entered at time 0. Both states of a cross-fade report events.
//
// Swapping the controller (SetController): parameters with the same name and type keep their values
// (and damping velocity); everything else takes the new controller's defaults: layer weights, the
// default state of each layer from normalised time 0 (entered at the next update), no pending requests.
// No exit is reported for the old controller's states. Channels keep their rest pose by path.

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/TransformSample.h"

namespace engine {

struct AnimatorStateInfo {
    int32_t nameHash = 0;
    int stateIndex = -1;          // -1: no state (no controller, or no transition for the next state)
    float normalizedTime = 0.0f;  // whole part = passes completed
    float length = 0.0f;          // seconds of one pass at speed 1
    float speed = 1.0f;           // state speed times its multiplier parameter
    bool loop = false;

    bool valid() const { return stateIndex >= 0; }
    bool IsName(std::string_view name) const { return valid() && nameHash == AnimatorStringToHash(name); }
};

enum class AnimatorStateEventKind : uint8_t { Enter, Update, Exit };

// Reported only for states with behaviours attached, in the order they happen.
struct AnimatorStateEvent {
    AnimatorStateEventKind kind = AnimatorStateEventKind::Enter;
    int layer = 0;
    int stateIndex = 0;
    int32_t nameHash = 0;
};

struct FiredAnimationEvent {
    const AnimationEvent* event = nullptr;  // owned by the clip; valid while the controller is in use
    const AnimationClip* clip = nullptr;
    int layer = 0;
    int32_t stateHash = 0;
    float weight = 1.0f;  // the state's blend weight within its layer
};

class AnimatorRuntime {
  public:
    static constexpr int kMaxPassesPerUpdate = 8;
    // Play's default time: restart a different state from 0, leave the current state where it is.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    AnimatorRuntime() { SetController(nullptr); }
    explicit AnimatorRuntime(std::shared_ptr<const AnimatorController> controller);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Parameters to their defaults and every layer back to its default state.
    void Reset();

    // Parameters (see AnimatorParameters for damping and wrong-name handling).
    AnimatorParameters& parameters() { return params_; }
    const AnimatorParameters& parameters() const { return params_; }
    bool SetFloat(int32_t id, float v) { return params_.SetFloat(id, v); }
    bool SetFloat(int32_t id, float v, float damp, float dt) { return params_.SetFloat(id, v, damp, dt); }
    float GetFloat(int32_t id) const { return params_.GetFloat(id); }
    bool SetInteger(int32_t id, int v) { return params_.SetInteger(id, v); }
    int GetInteger(int32_t id) const { return params_.GetInteger(id); }
    bool SetBool(int32_t id, bool v) { return params_.SetBool(id, v); }
    bool GetBool(int32_t id) const { return params_.GetBool(id); }
    bool SetTrigger(int32_t id) { return params_.SetTrigger(id); }
    bool ResetTrigger(int32_t id) { return params_.ResetTrigger(id); }
    bool SetFloat(std::string_view n, float v) { return SetFloat(AnimatorStringToHash(n), v); }
    bool SetFloat(std::string_view n, float v, float damp, float dt) {
        return SetFloat(AnimatorStringToHash(n), v, damp, dt);
    }
    float GetFloat(std::string_view n) const { return GetFloat(AnimatorStringToHash(n)); }
    bool SetInteger(std::string_view n, int v) { return SetInteger(AnimatorStringToHash(n), v); }
    int GetInteger(std::string_view n) const { return GetInteger(AnimatorStringToHash(n)); }
    bool SetBool(std::string_view n, bool v) { return SetBool(AnimatorStringToHash(n), v); }
    bool GetBool(std::string_view n) const { return GetBool(AnimatorStringToHash(n)); }
    bool SetTrigger(std::string_view n) { return SetTrigger(AnimatorStringToHash(n)); }
    bool ResetTrigger(std::string_view n) { return ResetTrigger(AnimatorStringToHash(n)); }

    // Layers.
    int layerCount() const { return static_cast<int>(layers_.size()); }
    int GetLayerIndex(std::string_view name) const;  // -1 when absent
    std::string_view GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);  // clamped to [0, 1]

    // Playback requests, applied at the next Update. layer -1 picks the first layer that has the state.
    // Return false (with a warning) when no such state exists.
    bool Play(int32_t stateHash, int layer = -1, float normalizedTime = kKeepTime);
    bool Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime) {
        return Play(AnimatorStringToHash(state), layer, normalizedTime);
    }
    // Blends from the current state over normalizedDuration of its length; the new state starts at
    // normalizedOffset. A running transition is first finished at once. Ignored when the layer is
    // already blending into that state.
    bool CrossFade(int32_t stateHash, float normalizedDuration, int layer = -1,
                   float normalizedOffset = 0.0f);
    bool CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedOffset = 0.0f) {
        return CrossFade(AnimatorStringToHash(state), normalizedDuration, layer, normalizedOffset);
    }

    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    float GetTransitionProgress(int layer) const;  // 0..1, 0 when not blending
    // The clip of the current state on the layer; empty when none.
    std::string_view GetCurrentClipName(int layer) const;

    void Update(float deltaTime);

    std::span<const FiredAnimationEvent> firedEvents() const { return firedEvents_; }
    std::span<const AnimatorStateEvent> stateEvents() const { return stateEvents_; }

    // Animated transforms ("channels"), by path relative to the animated object.
    int channelCount() const { return static_cast<int>(channelPaths_.size()); }
    const std::string& channelPath(int channel) const { return channelPaths_[static_cast<size_t>(channel)]; }
    int FindChannel(std::string_view path) const;
    // Adds a channel no clip animates (bones a rig layer or inverse kinematics writes); kept across
    // controller swaps. Returns the existing channel for a known path.
    int AddChannel(std::string_view path);
    // The transform's own values, used where no state animates a channel. Set by the component when it
    // binds the channels to transforms (identity until then).
    void SetRestPose(int channel, const TransformSample& rest);
    // Last Update's result; channels says which parts were written (0: leave the transform alone).
    std::span<TransformSample> pose() { return pose_; }
    std::span<const TransformSample> pose() const { return pose_; }

  private:
    struct StateBinding {
        std::vector<int> trackChannel;           // per clip track
        std::vector<int> curveParameter;         // per parameter curve; -1 when no float parameter matches
        std::vector<TransformSample> reference;  // first-frame samples for additive layers
    };
    struct Request {
        enum class Kind : uint8_t { None, Play, CrossFade } kind = Kind::None;
        int state = -1;
        float time = 0.0f;
        float duration = 0.0f;
    };
    struct LayerState {
        int current = 0;
        double currentTime = 0.0;
        bool currentFromStart = true;  // the next advance includes events exactly at currentTime
        int next = -1;
        double nextTime = 0.0;
        bool nextFromStart = false;
        float elapsed = 0.0f;
        float duration = 0.0f;
        float weight = 1.0f;
        bool enterPending = true;
        Request request;
    };
    struct Contribution {
        int state;
        double time;
        float weight;
    };

    const AnimatorState& StateAt(int layer, int state) const;
    StateBinding& BindingAt(int layer, int state);
    float StateSpeed(const AnimatorState& s) const;
    float StateLength(const AnimatorState& s) const;
    int ResolveLayer(int32_t stateHash, int layer, int* stateIndex) const;
    void Rebuild();
    void Notify(AnimatorStateEventKind kind, int layer, int state);
    void ApplyRequest(int layerIndex);
    void Advance(int layerIndex, int state, double& time, bool& fromStart, float dt, float weight,
                 double* previous);
    void CollectEvents(int layerIndex, const AnimatorState& state, double t0, double t1, bool includeStart,
                       float weight);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, double before, double after) const;
    void StartTransition(int layerIndex, const AnimatorTransition& t);
    void CheckTransitions(int layerIndex, double before, double after);
    void BlendLayer(int layerIndex, std::span<const Contribution> contributions);

    std::shared_ptr<const AnimatorController> controller_;
    AnimatorParameters params_;
    std::vector<LayerState> layers_;
    std::vector<size_t> stateBase_;  // first binding of each layer
    std::vector<StateBinding> bindings_;

    std::vector<std::string> channelPaths_;
    std::vector<std::string> externalPaths_;
    std::vector<TransformSample> rest_;
    std::vector<TransformSample> pose_;
    std::vector<std::vector<int>> layerChannels_;    // channels each layer animates (within its mask)
    std::vector<std::vector<uint8_t>> layerBits_;    // parallel: the channel parts animated
    std::vector<std::vector<uint8_t>> layerMember_;  // per layer and channel: 1 when in layerChannels_
    std::vector<std::vector<int>> layerParameters_;  // float parameters each layer's curves drive

    // Scratch for blending, sized at Rebuild so Update does not allocate.
    std::vector<Vector3> accPosition_, accScale_;
    std::vector<Quaternion> accRotation_;
    std::vector<Vector3> accWeights_;  // received weight of position, rotation, scale
    std::vector<float> accParameter_, accParameterWeight_;
    std::vector<uint32_t> parameterStamp_;
    uint32_t updateStamp_ = 0;

    std::vector<FiredAnimationEvent> firedEvents_;
    std::vector<AnimatorStateEvent> stateEvents_;
};

}  // namespace engine
