#pragma once
// The live parameter values of one animator, addressed by name or by AnimatorStringToHash(name).
// Setters on a missing parameter or one of another type change nothing and return false (with one
// warning per name and animator, so a per-frame call does not flood the log); getters then return 0.
//
// Damped floats: SetFloat(id, target, dampTime, deltaTime) moves the value along a critically damped
// spring with angular frequency 2 / dampTime, keeping the velocity per parameter. Each call is the exact
// solution over deltaTime, so the result does not depend on how the time is sliced: starting at rest,
// the remaining gap after time t is (1 + 2t/dampTime) * exp(-2t/dampTime) of the initial gap, which is
// 40.6% after one damp time, 6.2% after two and 1.7% after three. A damp time of 0 or less sets the value.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimatorParameters {
  public:
    // Takes the new controller's parameters; values of parameters with the same name and type are kept.
    void Bind(const AnimatorController* controller);
    void ResetToDefaults();

    int count() const { return static_cast<int>(values_.size()); }
    int IndexOf(int32_t id) const;
    int IndexOf(std::string_view name) const;
    const AnimatorParameter& definition(int index) const { return (*defs_)[static_cast<size_t>(index)]; }

    bool SetFloat(int32_t id, float value);
    bool SetFloat(int32_t id, float target, float dampTime, float deltaTime);
    float GetFloat(int32_t id) const;
    bool SetInteger(int32_t id, int value);
    int GetInteger(int32_t id) const;
    bool SetBool(int32_t id, bool value);
    bool GetBool(int32_t id) const;
    bool SetTrigger(int32_t id);
    bool ResetTrigger(int32_t id);

    // Index-based access for the runtime (no checks beyond the type's storage).
    float floatAt(int index) const { return values_[static_cast<size_t>(index)].f; }
    void setFloatAt(int index, float v) { values_[static_cast<size_t>(index)].f = v; }
    int intAt(int index) const { return values_[static_cast<size_t>(index)].i; }
    bool boolAt(int index) const { return values_[static_cast<size_t>(index)].b; }
    void setBoolAt(int index, bool v) { values_[static_cast<size_t>(index)].b = v; }

  private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
        float velocity = 0.0f;  // damped floats
    };
    int Checked(int32_t id, AnimatorParameterType type) const;

    const std::vector<AnimatorParameter>* defs_ = nullptr;
    std::vector<Value> values_;
    std::vector<std::pair<int32_t, int>> byHash_;  // sorted by hash
    mutable std::vector<int32_t> warned_;
};

}  // namespace engine
