#pragma once
// Reading clips and controllers from their JSON content (content/animation/). Every problem names the
// file, the JSON path and what is wrong; a result with errors has no value.
//
// Clip (*.anim.json or *.clip.json):
//   { "name": "Reload", "length": 2.0, "loop": false,
//     "tracks": [ { "path": "Arms/Hand_L",
//                   "position": { "x": KEYS, "y": KEYS, "z": KEYS },
//                   "rotation": { "x": KEYS, "y": KEYS, "z": KEYS, "w": KEYS }   (a quaternion)
//                   or "euler": { "x": KEYS, "y": KEYS, "z": KEYS }              (degrees)
//                   "scale": { "x": KEYS, "y": KEYS, "z": KEYS } } ],
//     "curves": [ { "parameter": "Alpha IK Hand Left", "keys": KEYS } ],
//     "events": [ { "time": 0.4, "function": "OnAmmunitionFill", "int": 30 } ] }
//   KEYS is an array of keys, each [time, value] or [time, value, inTangent, outTangent]; a tangent may
//   be "step" (hold the earlier value). Keys given as [time, value] get the slopes to their neighbours,
//   so such a curve is made of straight segments. "length" defaults to the last key or event time, "loop" to
//   false. An event has at most one of "int", "float" or "string".
//
// Controller (*.controller.json):
//   { "name": "Arms",
//     "parameters": [ { "name": "Reloading", "type": "bool", "default": false } ],   (float|int|bool|trigger)
//     "layers": [ { "name": "Base", "weight": 1, "blending": "override", "mask": ["Arms/Spine"],
//                   "defaultState": "Idle",
//                   "states": [ { "name": "Idle", "clip": "arms/idle.clip.json" or an inline clip,
//                                 "speed": 1, "speedParameter": "Speed", "behaviours": ["BoltBehaviour"],
//                                 "transitions": [ TRANSITION ] } ],
//                   "anyState": [ TRANSITION ] } ] }
//   A behaviour is a type name or {"type": "PlaySoundBehaviour", field: value...}; the fields are read
//   by RuntimeAnimatorController, which knows the registered classes.
//   TRANSITION: { "to": "Walk", "conditions": [ { "parameter": "Movement", "mode": "greater",
//                 "threshold": 0.1 } ], "hasExitTime": false, "exitTime": 1, "duration": 0.25,
//                 "fixedDuration": false, "offset": 0, "canTransitionToSelf": true }
//   Modes: greater, less (floats, ints), equals, notEquals (ints), if, ifNot (bools, triggers).
//   "blending" is "override" (default) or "additive"; "defaultState" defaults to the first state.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

struct AnimationContentError {
    std::string file;
    std::string jsonPath;
    std::string problem;
    std::string ToString() const;
};

template <class T>
struct AnimationLoadResult {
    std::shared_ptr<const T> value;  // empty when errors is not
    std::vector<AnimationContentError> errors;
    bool ok() const { return value != nullptr; }
};

// Finds the clip a controller state names by path; returns null and fills error when it cannot.
using AnimationClipResolver =
    std::function<std::shared_ptr<const AnimationClip>(std::string_view path, std::string& error)>;

AnimationLoadResult<AnimationClip> ParseAnimationClip(std::string_view jsonText, std::string_view fileName);
AnimationLoadResult<AnimatorController> ParseAnimatorController(std::string_view jsonText,
                                                                std::string_view fileName,
                                                                const AnimationClipResolver& resolveClip);

}  // namespace engine
