#pragma once
// The animator component: plays a controller asset's state machines on the object and the transforms
// below it, stepped once per frame in the animation phase (after routines, before tweens).
//
// Content: {"type": "Animator", "controller": {"asset": "animation/arms.controller.json"},
//           "applyRootMotion": false, "speed": 1, "updateMode": "Normal", "keepStateOnDisable": false}
//
// Each step, in this order:
//   1. the state machines advance by the frame's delta (game time, or real time in UnscaledTime mode)
//      times `speed`, and the blended pose is written into the transforms the clips animate (clip tracks
//      are bound to transforms by their path relative to this object, "" being the object itself);
//   2. enabled RigLayer components attached to this animator adjust their bones;
//   3. onAnimatorIK is raised. This is the place for game-side inverse kinematics: the transforms now
//      hold this frame's pose, and whatever a handler writes into them stays until the animator writes
//      those channels again next frame (bones no clip animates are never written by the animator);
//   4. the StateMachineBehaviours of states entered, playing and exited are called, in order;
//   5. animation events passed by the playing clips are sent, once each and in time order (also when a
//      long frame passes several, see AnimatorRuntime), to every component of this object that
//      registered a handler of the event's name, with the event's argument.
//
// Parameters, layers, Play and CrossFade forward to AnimatorRuntime (see its header for timing: requests
// take effect at the next step). A name or hash that matches no parameter or state is logged once and
// ignored. Before a controller is set every call does nothing and every getter returns 0 / no state.
//
// Disabling: a disabled animator (or one on an inactive object) does not step. Unless keepStateOnDisable
// is set, disabling also resets it: parameters to their defaults and every layer to its default state,
// entered again at the next step. Transforms keep the last pose written.
//
// Swapping the controller (SetRuntimeAnimatorController, or assigning `controller`, picked up by the next
// call or step) keeps: parameter values whose name and type exist in the new controller, the bound
// transforms and their rest poses, rig layers, speed and subscriptions. It resets layer weights to the new
// controller's defaults and starts every layer in its default state at time 0; pending Play / CrossFade
// requests are dropped, no exit is reported for the old states, and the old controller's behaviour
// instances are dropped (the new controller's are created as its states are entered).
//
// applyRootMotion: root motion is not extracted from clips. With it set the animator leaves its own
// object's position and rotation alone (a track with the empty path then only drives scale), so code or
// physics can move the object while the clips animate the rest.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorRuntime.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Event.h"

namespace engine {

class RigLayer;
namespace detail {
class AnimationScene;
}

enum class AnimatorUpdateMode : uint8_t {
    Normal,        // game time: stands still at time scale 0
    UnscaledTime,  // real time: menus that animate while the game is paused
};
ENGINE_DECLARE_ENUM(AnimatorUpdateMode);

class Animator : public Behaviour {
    ENGINE_CLASS(Animator, Behaviour)

  public:
    static constexpr float kKeepTime = AnimatorRuntime::kKeepTime;
    // The identifier parameters and states may be addressed by (same as AnimatorStringToHash).
    static constexpr int32_t StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    Animator();
    ~Animator() override;

    // Content fields.
    Ref<RuntimeAnimatorController> controller;
    bool applyRootMotion = false;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false;

    RuntimeAnimatorController* runtimeAnimatorController() const { return controller.get(); }
    void SetRuntimeAnimatorController(RuntimeAnimatorController* newController);

    // Parameters. Setters return false when no parameter of that name (or hash) and type exists.
    bool SetFloat(std::string_view name, float value);
    bool SetFloat(int32_t id, float value);
    // Damped: moves towards `value` over about `dampTime` seconds (see AnimatorParameters).
    bool SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    bool SetFloat(int32_t id, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t id) const;
    bool SetInteger(std::string_view name, int value);
    bool SetInteger(int32_t id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int32_t id) const;
    bool SetBool(std::string_view name, bool value);
    bool SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int32_t id) const;
    bool SetTrigger(std::string_view name);
    bool SetTrigger(int32_t id);
    bool ResetTrigger(std::string_view name);
    bool ResetTrigger(int32_t id);

    // Layers.
    int layerCount() const;
    int GetLayerIndex(std::string_view name) const;  // -1 when absent
    std::string_view GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Playback; layer -1 picks the first layer with that state.
    bool Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    bool Play(int32_t stateHash, int layer = -1, float normalizedTime = kKeepTime);
    bool CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedOffset = 0.0f);
    bool CrossFade(int32_t stateHash, float normalizedDuration, int layer = -1,
                   float normalizedOffset = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    float GetTransitionProgress(int layer) const;
    // The name of the clip the layer's current state plays; empty when it has none.
    std::string_view GetCurrentClipName(int layer) const;

    // Steps at once by deltaTime seconds (times `speed`), as the frame does; for tools and tests.
    void Advance(float deltaTime);
    // Binds the clip tracks to transforms again (after the hierarchy changed), taking the transforms'
    // present local values as the rest pose of channels no state animates.
    void Rebind();
    // The transform bound to a path relative to this object; null when none is.
    Transform* GetBoundTransform(std::string_view path) const;

    // After the pose and rig layers are written each step (see above).
    Event<Animator&> onAnimatorIK;

    AnimatorRuntime& runtime() { return runtime_; }
    const AnimatorRuntime& runtime() const { return runtime_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class RigLayer;
    friend class detail::AnimationScene;

    struct BoundPath {
        std::string path;
        Ref<Transform> transform;
        TransformSample rest;
    };
    using Instances = std::vector<std::unique_ptr<StateMachineBehaviour>>;

    void StepFrame(float gameDeltaTime);
    // Applies a changed `controller` field; const getters use it too, so reading never sees a stale one.
    void Sync() const;
    void ApplyController();
    void BindChannels();
    void WritePose();
    void ApplyRigs();
    void CallBehaviours();
    void SendEvents();
    Instances& InstancesFor(int layer, int state);
    AnimatorStateInfo StateInfoFor(int layer, int state) const;
    void AddRig(RigLayer& rig);
    // Changes when channels are renumbered (controller swap, rebind), so rig layers look theirs up again.
    uint32_t bindingVersion() const { return bindingVersion_; }

    AnimatorRuntime runtime_;
    Ref<RuntimeAnimatorController> applied_;
    bool appliedOnce_ = false;
    std::vector<Ref<Transform>> channels_;  // per runtime channel
    std::vector<BoundPath> bound_;          // every path bound so far, with its rest pose
    int rootChannel_ = -1;
    uint32_t bindingVersion_ = 0;
    std::vector<size_t> stateBase_;      // first entry of each layer in behaviours_
    std::vector<Instances> behaviours_;  // per state of the controller, made on first entry
    std::vector<FiredAnimationEvent> firedScratch_;
    std::vector<AnimatorStateEvent> stateScratch_;
    std::vector<int32_t> warnedEvents_;
    std::vector<Ref<RigLayer>> rigs_;
    bool dispatching_ = false;
    bool swapPending_ = false;
    int sceneIndex_ = -1;
};

}  // namespace engine
