/*
 * Stores one animator's parameter values in an array parallel to the controller's definitions and
 * finds them through a table sorted by hash. Bind() has to come first, as it sets the definitions,
 * sizes the values and builds that table. The typed accessors go through Checked(), which turns an
 * id into an index or warns once and gives -1. The definitions are borrowed by pointer, so the
 * controller must outlive the binding, including the next Bind() call, which still reads the old
 * names.
 */
#include "engine/anim/AnimatorParameters.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorHash.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

void AnimatorParameters::Bind(const AnimatorController* controller) {
    // Static, so that defs_ can keep pointing at an empty list after binding null; lookups then
    // find nothing instead of following a null pointer.
    static const std::vector<AnimatorParameter> kNone;
    const std::vector<AnimatorParameter>* old = defs_;
    std::vector<Value> oldValues = std::move(values_);
    defs_ = controller ? &controller->parameters : &kNone;
    // Sized before ResetToDefaults(), which writes by index and does not grow the array.
    values_.assign(defs_->size(), Value{});
    ResetToDefaults();
    if (old) {
        for (size_t i = 0; i < defs_->size(); ++i) {
            const AnimatorParameter& p = (*defs_)[i];
            // Matched by name and type, as the index may differ between controllers. The whole
            // Value is copied, so a damped float keeps its velocity too. Example: a float "speed"
            // at index 0 holding 3 moves to index 2 if the new controller lists it there.
            for (size_t j = 0; j < old->size() && j < oldValues.size(); ++j) {
                if ((*old)[j].name == p.name && (*old)[j].type == p.type) values_[i] = oldValues[j];
            }
        }
    }
    byHash_.clear();
    for (size_t i = 0; i < defs_->size(); ++i) {
        byHash_.emplace_back(AnimatorStringToHash((*defs_)[i].name), static_cast<int>(i));
    }
    // Pairs sort by hash, then by index, so among equal hashes the lowest index comes first.
    std::sort(byHash_.begin(), byHash_.end());
    // Hashes that were missing before may exist now, so warnings start afresh with the new
    // controller.
    warned_.clear();
}

// Also zeroes the damping velocity, so a damped float starts again at rest.
void AnimatorParameters::ResetToDefaults() {
    if (!defs_) return;
    for (size_t i = 0; i < defs_->size(); ++i) {
        const AnimatorParameter& p = (*defs_)[i];
        values_[i] = Value{p.defaultFloat, p.defaultInt, p.defaultBool, 0.0f};
    }
}

int AnimatorParameters::IndexOf(int32_t id) const {
    // The -1 sorts before any real index, so the search lands on the first entry with this hash,
    // the parameter with the lowest index.
    auto it = std::lower_bound(byHash_.begin(), byHash_.end(), std::pair<int32_t, int>{id, -1});
    return it != byHash_.end() && it->first == id ? it->second : -1;
}

int AnimatorParameters::IndexOf(std::string_view name) const {
    return IndexOf(AnimatorStringToHash(name));
}

// Returns the index when the parameter exists with the wanted type, otherwise -1. warned_ is
// mutable so the const getters can record an id here, and it is searched on the failure path
// alone. The id is the key: a second mismatch on it with another type stays silent until the next
// Bind().
int AnimatorParameters::Checked(int32_t id, AnimatorParameterType type) const {
    const int index = IndexOf(id);
    if (index >= 0 && (*defs_)[static_cast<size_t>(index)].type == type) return index;
    if (std::find(warned_.begin(), warned_.end(), id) == warned_.end()) {
        warned_.push_back(id);
        if (index < 0) {
            Debug::LogWarning("Animator: no parameter with hash {} (wanted a {})", id, TypeName(type));
        } else {
            const AnimatorParameter& p = (*defs_)[static_cast<size_t>(index)];
            Debug::LogWarning("Animator: parameter \"{}\" is a {}, not a {}", p.name, TypeName(p.type),
                              TypeName(type));
        }
    }
    return -1;
}

bool AnimatorParameters::SetFloat(int32_t id, float value) {
    const int i = Checked(id, AnimatorParameterType::Float);
    if (i < 0) return false;
    values_[static_cast<size_t>(i)].f = value;
    // Drops leftover spring motion, so a later damped call starts from rest at this value.
    values_[static_cast<size_t>(i)].velocity = 0.0f;
    return true;
}

bool AnimatorParameters::SetFloat(int32_t id, float target, float dampTime, float deltaTime) {
    const int i = Checked(id, AnimatorParameterType::Float);
    if (i < 0) return false;
    Value& v = values_[static_cast<size_t>(i)];
    if (dampTime <= 0.0f) {
        v.f = target;
        v.velocity = 0.0f;
        return true;
    }
    // No time has passed, so value and velocity stay as they are; the call still counts as a
    // success.
    if (deltaTime <= 0.0f) return true;
    // Critically damped spring x'' = -2w x' - w^2 x about the target, solved exactly over deltaTime.
    const float omega = 2.0f / dampTime;
    // Example from rest: value 0, target 1, dampTime 1 and deltaTime 0.5 give omega 2, change -1,
    // temp -1 and decay 0.368. The velocity becomes 2 * 0.368 = 0.736 and the value 1 - 2 * 0.368
    // = 0.264.
    const float change = v.f - target;
    const float temp = (v.velocity + omega * change) * deltaTime;
    const float decay = std::exp(-omega * deltaTime);
    // The velocity is updated before the value, but both use change and temp taken from the old
    // state, as the exact solution requires.
    v.velocity = (v.velocity - omega * temp) * decay;
    v.f = target + (change + temp) * decay;
    return true;
}

float AnimatorParameters::GetFloat(int32_t id) const {
    const int i = Checked(id, AnimatorParameterType::Float);
    return i < 0 ? 0.0f : values_[static_cast<size_t>(i)].f;
}

bool AnimatorParameters::SetInteger(int32_t id, int value) {
    const int i = Checked(id, AnimatorParameterType::Int);
    if (i < 0) return false;
    values_[static_cast<size_t>(i)].i = value;
    return true;
}

int AnimatorParameters::GetInteger(int32_t id) const {
    const int i = Checked(id, AnimatorParameterType::Int);
    return i < 0 ? 0 : values_[static_cast<size_t>(i)].i;
}

bool AnimatorParameters::SetBool(int32_t id, bool value) {
    const int i = Checked(id, AnimatorParameterType::Bool);
    if (i < 0) return false;
    values_[static_cast<size_t>(i)].b = value;
    return true;
}

// A trigger id fails the type check here and reads as false, even though triggers share the b
// field with bools.
bool AnimatorParameters::GetBool(int32_t id) const {
    const int i = Checked(id, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}

// The flag stays set until a transition that tests it is taken, ResetTrigger() is called or the
// defaults are restored.
bool AnimatorParameters::SetTrigger(int32_t id) {
    const int i = Checked(id, AnimatorParameterType::Trigger);
    if (i < 0) return false;
    values_[static_cast<size_t>(i)].b = true;
    return true;
}

bool AnimatorParameters::ResetTrigger(int32_t id) {
    const int i = Checked(id, AnimatorParameterType::Trigger);
    if (i < 0) return false;
    values_[static_cast<size_t>(i)].b = false;
    return true;
}

}  // namespace engine
