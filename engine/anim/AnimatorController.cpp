/*
 * Turns a loaded controller's names into hashes and indices, collects the faults it finds as text,
 * and answers lookups by hash or layer name. Finalize() has to run before the hash lookups mean
 * anything, since FindParameter() and FindState() compare the stored nameHash values. Inside it
 * the order matters as well: the parameters are hashed first, because conditions and speed
 * parameters are then resolved through FindParameter(). A fault does not stop the pass, so one
 * call reports problems from the whole controller.
 */
#include "engine/anim/AnimatorController.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/anim/AnimatorHash.h"

namespace engine {

namespace {

// The text goes into the problem messages; a value outside the four enumerators falls through the
// switch and gives "?".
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

std::vector<std::string> AnimatorController::Finalize() {
    std::vector<std::string> problems;
    std::unordered_map<int32_t, size_t> paramByHash;
    // This loop must finish before any transition is resolved, because FindParameter() would
    // otherwise compare against hashes not yet filled in. On a clash emplace keeps the earlier
    // index, which is also the one FindParameter() returns, so the later parameter cannot be
    // reached by hash.
    for (size_t i = 0; i < parameters.size(); ++i) {
        AnimatorParameter& p = parameters[i];
        p.nameHash = AnimatorStringToHash(p.name);
        auto [it, inserted] = paramByHash.emplace(p.nameHash, i);
        if (!inserted) {
            problems.push_back(
                fmt::format("parameters[{}]: \"{}\" has the same hash as parameters[{}] \"{}\"", i, p.name,
                            it->second, parameters[it->second].name));
        }
    }
    // Shared by state and any-state transitions. It writes parameterIndex into the condition and
    // reports faults with the path given in where; stateCount is the size of the layer that owns
    // the transition, as toState is an index within that layer.
    auto resolveConditions = [&](AnimatorTransition& t, const std::string& where, size_t stateCount) {
        if (t.toState < 0 || static_cast<size_t>(t.toState) >= stateCount) {
            problems.push_back(fmt::format("{}: destination state {} does not exist", where, t.toState));
        }
        // With neither conditions nor an exit time nothing would hold the transition back, and it
        // would be taken at the first check.
        if (!t.hasExitTime && t.conditions.empty()) {
            problems.push_back(fmt::format("{}: a transition needs conditions or an exit time", where));
        }
        for (size_t c = 0; c < t.conditions.size(); ++c) {
            AnimatorCondition& cond = t.conditions[c];
            cond.parameterIndex = FindParameter(AnimatorStringToHash(cond.parameter));
            const std::string at = fmt::format("{}.conditions[{}]", where, c);
            // The index stays at -1 for an unknown name. The type lookup below would index out of
            // range with it, so the rest of the checks are skipped for this condition.
            if (cond.parameterIndex < 0) {
                problems.push_back(fmt::format("{}: unknown parameter \"{}\"", at, cond.parameter));
                continue;
            }
            const AnimatorParameterType type = parameters[static_cast<size_t>(cond.parameterIndex)].type;
            const bool boolMode =
                cond.mode == AnimatorConditionMode::If || cond.mode == AnimatorConditionMode::IfNot;
            const bool orderMode =
                cond.mode == AnimatorConditionMode::Greater || cond.mode == AnimatorConditionMode::Less;
            // Bools and triggers are tested with if / if-not, floats only by order, ints by order or
            // equality.
            bool fits = false;
            switch (type) {
                case AnimatorParameterType::Bool:
                case AnimatorParameterType::Trigger:
                    fits = boolMode;
                    break;
                case AnimatorParameterType::Float:
                    fits = orderMode;
                    break;
                case AnimatorParameterType::Int:
                    // Of the six modes, taking away If and IfNot leaves Greater, Less, Equals and
                    // NotEquals, which are the ones an int accepts.
                    fits = !boolMode;
                    break;
            }
            if (!fits) {
                problems.push_back(fmt::format("{}: this mode cannot test the {} parameter \"{}\"", at,
                                               TypeName(type), cond.parameter));
            }
        }
    };
    for (size_t l = 0; l < layers.size(); ++l) {
        AnimatorLayer& layer = layers[l];
        // Comparing with earlier layers alone reports a pair once, at the later layer: equal names
        // at 0 and 2 give a message for layers[2]. FindLayer() would return 0 for that name.
        for (size_t k = 0; k < l; ++k) {
            if (layers[k].name == layer.name) {
                problems.push_back(fmt::format("layers[{}]: the name \"{}\" is used twice", l, layer.name));
            }
        }
        if (layer.states.empty()) {
            problems.push_back(
                fmt::format("layers[{}] \"{}\": a layer needs at least one state", l, layer.name));
        } else if (layer.defaultState < 0 || static_cast<size_t>(layer.defaultState) >= layer.states.size()) {
            problems.push_back(
                fmt::format("layers[{}] \"{}\": the default state does not exist", l, layer.name));
        }
        // The map is created anew per layer, so the same state name may appear in two layers; it
        // has to be unique within one.
        std::unordered_map<int32_t, size_t> stateByHash;
        for (size_t s = 0; s < layer.states.size(); ++s) {
            AnimatorState& state = layer.states[s];
            state.nameHash = AnimatorStringToHash(state.name);
            auto [it, inserted] = stateByHash.emplace(state.nameHash, s);
            if (!inserted) {
                problems.push_back(fmt::format("layers[{}].states[{}]: \"{}\" clashes with states[{}] \"{}\"",
                                               l, s, state.name, it->second, layer.states[it->second].name));
            }
            // Cleared first so that a state without a speed parameter, or with an unusable one,
            // ends at -1. The runtime takes a negative index to mean that the state's own speed
            // applies unscaled.
            state.speedParameterIndex = -1;
            if (!state.speedParameter.empty()) {
                state.speedParameterIndex = FindParameter(AnimatorStringToHash(state.speedParameter));
                // The sign test must come first: the short circuit keeps -1 from being used as an
                // index into parameters.
                if (state.speedParameterIndex < 0 ||
                    parameters[static_cast<size_t>(state.speedParameterIndex)].type !=
                        AnimatorParameterType::Float) {
                    problems.push_back(
                        fmt::format("layers[{}].states[{}].speedParameter: \"{}\" is not a float "
                                    "parameter",
                                    l, s, state.speedParameter));
                    state.speedParameterIndex = -1;
                }
            }
            for (size_t t = 0; t < state.transitions.size(); ++t) {
                resolveConditions(state.transitions[t],
                                  fmt::format("layers[{}].states[{}].transitions[{}]", l, s, t),
                                  layer.states.size());
            }
        }
        for (size_t t = 0; t < layer.anyStateTransitions.size(); ++t) {
            resolveConditions(layer.anyStateTransitions[t],
                              fmt::format("layers[{}].anyStateTransitions[{}]", l, t), layer.states.size());
        }
    }
    return problems;
}

// Scans the hashes stored by Finalize() and returns the lowest matching index, or -1.
int AnimatorController::FindParameter(int32_t nameHash) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

// Layers carry no hash, so this compares the text itself; with duplicate names the first layer
// wins.
int AnimatorController::FindLayer(std::string_view layerName) const {
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].name == layerName) return static_cast<int>(i);
    }
    return -1;
}

// A layer out of range gives -1, the same answer as an absent state, so callers can pass an
// unchecked layer.
int AnimatorController::FindState(int layer, int32_t nameHash) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers.size()) return -1;
    const auto& states = layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
