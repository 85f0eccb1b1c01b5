#pragma once
// Animator controller data: parameters with defaults, and layers of states joined by transitions.
// Loaded from content (see AnimationJson.h), shared by every animator using it, immutable once built.
// Finalize() computes the name hashes and index tables the runtime relies on.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;  // also the default of a trigger (normally false)
    int32_t nameHash = 0;
};

enum class AnimatorConditionMode : uint8_t { Greater, Less, Equals, NotEquals, If, IfNot };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;  // compared with float and int parameters
    int parameterIndex = -1;
};

struct AnimatorTransition {
    int toState = -1;  // index in the layer's states
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the source state
    // Blend length: a fraction of the source state's length, or seconds when fixedDuration is set.
    float duration = 0.25f;
    bool fixedDuration = false;
    float offset = 0.0f;              // normalised start time of the destination state
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: the state then holds the pose below it
    float speed = 1.0f;
    std::string speedParameter;           // optional float parameter multiplying speed
    std::vector<std::string> behaviours;  // type names of the state behaviours attached to the state
    std::vector<AnimatorTransition> transitions;
    int32_t nameHash = 0;
    int speedParameterIndex = -1;
};

enum class AnimatorLayerBlending : uint8_t { Override, Additive };

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;  // the first layer always plays at full weight
    AnimatorLayerBlending blending = AnimatorLayerBlending::Override;
    std::vector<std::string> mask;  // transform paths this layer may move; empty moves every path
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // checked before the current state's own
    int defaultState = 0;
};

class AnimatorController {
  public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // Fills hashes and index references. Returns the problems found (empty when the controller is usable):
    // unknown parameters, wrong parameter types, out-of-range states, duplicate names or hash collisions.
    std::vector<std::string> Finalize();

    int FindParameter(int32_t nameHash) const;
    int FindLayer(std::string_view name) const;
    // The state's index in the layer, -1 when absent.
    int FindState(int layer, int32_t nameHash) const;
};

}  // namespace engine
