#pragma once
// Clip data: keyframe tracks on transforms below the animated object (addressed by their relative path),
// float curves that drive animator parameters of the same name, and events. Shared between every
// animator that plays it, so it is immutable once loaded.

#include <span>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/TransformSample.h"

namespace engine {

enum class RotationCurves : uint8_t { None, Quaternion, Euler };

struct TransformTrack {
    // Child names joined by '/', relative to the animated object; empty for the object itself.
    std::string path;
    bool hasPosition = false;
    AnimationCurve position[3];
    RotationCurves rotationMode = RotationCurves::None;
    AnimationCurve rotation[4];  // x, y, z, w of a quaternion, or Euler angles x, y, z in degrees
    bool hasScale = false;
    AnimationCurve scale[3];

    uint8_t channels() const;
};

struct ParameterCurve {
    std::string parameter;  // a float parameter of the controller
    AnimationCurve curve;
};

class AnimationClip {
  public:
    std::string name;
    float length = 0.0f;  // seconds
    bool loop = false;
    std::vector<TransformTrack> tracks;
    std::vector<ParameterCurve> parameterCurves;
    std::vector<AnimationEvent> events;  // sorted by time, see SortEvents

    // Events in time order; equal times keep their authored order.
    void SortEvents();
    // The clip's own time for a time since it started: wrapped for a looping clip, clamped otherwise.
    float LocalTime(float time) const;
    // Writes track i's sample at the clip time (not wrapped) into out[i]; out holds tracks.size() items.
    void Sample(float time, std::span<TransformSample> out) const;
    // Samples a single track.
    TransformSample SampleTrack(size_t track, float time) const;
    // Length with a floor: zero-length and empty clips time their state as one second.
    float playbackLength() const { return length > 1e-4f ? length : 1.0f; }
};

}  // namespace engine
