/*
 * Evaluates a clip's curves into transform samples without changing the clip. Sampling takes a
 * time already local to the clip, so callers wrap or clamp first, for example with LocalTime.
 * Events need SortEvents after they are filled in, since playback walks them in stored order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

uint8_t TransformTrack::channels() const {
    uint8_t c = 0;
    if (hasPosition) c |= kChannelPosition;
    if (rotationMode != RotationCurves::None) c |= kChannelRotation;
    if (hasScale) c |= kChannelScale;
    return c;
}

void AnimationClip::SortEvents() {
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

float AnimationClip::LocalTime(float time) const {
    // Avoids an fmod by zero, which would give NaN.
    if (length <= 0.0f) return 0.0f;
    if (!loop) return std::clamp(time, 0.0f, length);
    float t = std::fmod(time, length);
    // fmod keeps the sign of its input: with length 1, -0.25 stays -0.25 and becomes 0.75 here.
    if (t < 0.0f) t += length;
    return t;
}

// The index is not checked, so it must be below tracks.size(). Parts without curves keep their
// defaults, and channels tells which values count.
TransformSample AnimationClip::SampleTrack(size_t index, float time) const {
    const TransformTrack& track = tracks[index];
    TransformSample s;
    s.channels = track.channels();
    if (track.hasPosition) {
        s.position = {track.position[0].Evaluate(time), track.position[1].Evaluate(time),
                      track.position[2].Evaluate(time)};
    }
    if (track.rotationMode == RotationCurves::Quaternion) {
        Quaternion q{track.rotation[0].Evaluate(time), track.rotation[1].Evaluate(time),
                     track.rotation[2].Evaluate(time), track.rotation[3].Evaluate(time)};
        // The four curves are interpolated separately, so between keys the result is generally not
        // of unit length.
        s.rotation = q.normalized();
    } else if (track.rotationMode == RotationCurves::Euler) {
        s.rotation = Quaternion::Euler(track.rotation[0].Evaluate(time), track.rotation[1].Evaluate(time),
                                       track.rotation[2].Evaluate(time));
    }
    if (track.hasScale) {
        s.scale = {track.scale[0].Evaluate(time), track.scale[1].Evaluate(time),
                   track.scale[2].Evaluate(time)};
    }
    return s;
}

void AnimationClip::Sample(float time, std::span<TransformSample> out) const {
    // A shorter output gets only the first tracks; surplus elements are left untouched.
    const size_t n = std::min(out.size(), tracks.size());
    for (size_t i = 0; i < n; ++i)
        out[i] = SampleTrack(i, time);
}

}  // namespace engine
