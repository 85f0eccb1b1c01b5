#pragma once
// AnimationCurve as a content field. The content form is a list of keys in increasing time order, each
//   [time, value]                              slopes to the neighbouring keys (straight segments)
//   [time, value, inTangent, outTangent]       explicit slopes
//   {"time": t, "value": v, "inTangent": a, "outTangent": b}   the same with names; tangents optional
// A tangent may be "step" (hold the earlier key's value), as in clip files. An empty list is a curve
// without keys, which evaluates to 0.
//   "recoilCurve": [[0, 0], [0.1, 1, 0, 0], {"time": 0.4, "value": 0}]

#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/FieldTraits.h"

namespace engine {

template <>
struct FieldTraits<AnimationCurve> {
    static std::string Name() { return "animation curve"; }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx);
    static void Copy(void* d, const void* s, CloneContext& c) { detail::CopyAssign<AnimationCurve>(d, s, c); }
};

}  // namespace engine
