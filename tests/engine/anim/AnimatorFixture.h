/*
 * Gives the animator tests short builders for clips, states, transitions, parameters and
 * controllers. A test fills an AnimatorController from these parts and passes it to Finalized
 * last, which returns the shared pointer the runtime takes. Transitions refer to states by their
 * index in the layer's state list, so reordering that list changes where they lead. Problems are
 * reported with ADD_FAILURE, so gtest has to be included ahead of this header.
 */
#pragma once
// Builds small controllers and clips in code for the animator tests.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine::test {

// Events may be given in any order, as SortEvents puts them right. Code that assigns clip->events
// afterwards has to keep them in time order itself.
inline std::shared_ptr<AnimationClip> MakeClip(std::string name, float length, bool loop,
                                               std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    clip->events = std::move(events);
    clip->SortEvents();
    return clip;
}

// A clip moving one transform's x from `from` to `to` over its length.
inline std::shared_ptr<AnimationClip> MakeMoveClip(std::string name, std::string path, float from, float to,
                                                   float length, bool loop) {
    auto clip = MakeClip(std::move(name), length, loop);
    TransformTrack track;
    track.path = std::move(path);
    track.hasPosition = true;
    track.position[0] = AnimationCurve::Linear(0.0f, from, length, to);
    track.position[1] = AnimationCurve::Constant(0.0f, length, 0.0f);
    track.position[2] = AnimationCurve::Constant(0.0f, length, 0.0f);
    clip->tracks.push_back(std::move(track));
    return clip;
}

inline AnimatorState MakeState(std::string name, std::shared_ptr<const AnimationClip> clip,
                               std::vector<std::string> behaviours = {}) {
    AnimatorState s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    s.behaviours = std::move(behaviours);
    return s;
}

// The conditions must hold together; alternatives need separate transitions. duration is a
// fraction of the source state's length, and 0 switches within one update.
inline AnimatorTransition When(int to, std::vector<AnimatorCondition> conditions, float duration = 0.0f) {
    AnimatorTransition t;
    t.toState = to;
    t.conditions = std::move(conditions);
    t.duration = duration;
    return t;
}

// exitTime counts in clip lengths: 1.0 on a 0.25 s clip means 0.25 s.
inline AnimatorTransition AtExit(int to, float exitTime, float duration = 0.0f) {
    AnimatorTransition t;
    t.toState = to;
    t.hasExitTime = true;
    t.exitTime = exitTime;
    t.duration = duration;
    return t;
}

inline AnimatorParameter Param(std::string name, AnimatorParameterType type) {
    AnimatorParameter p;
    p.name = std::move(name);
    p.type = type;
    return p;
}

// ADD_FAILURE marks the test as failed without stopping it, so the pointer is returned even when
// Finalize finds problems.
inline std::shared_ptr<AnimatorController> Finalized(AnimatorController c) {
    auto ptr = std::make_shared<AnimatorController>(std::move(c));
    const std::vector<std::string> problems = ptr->Finalize();
    for (const std::string& p : problems)
        ADD_FAILURE() << p;
    return ptr;
}

}  // namespace engine::test
