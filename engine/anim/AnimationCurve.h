#pragma once
// A float curve of Hermite keys: each key has a time, a value and the slopes arriving at it (inTangent)
// and leaving it (outTangent). Between two keys the value follows the cubic Hermite spline of their
// values and slopes; before the first key and after the last the curve holds the end values. An
// infinite tangent on either side of a segment makes it a step that holds the earlier key's value.

#include <span>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time (a later key of an equal time replaces the earlier).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line through (timeStart, valueStart) and (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The same value from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat tangents at both ends: an S-shaped ease between the two values.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    // Inserts the key in time order and returns its index; a key at an existing time replaces it.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    void RemoveKey(int index);
    void Clear() { keys_.clear(); }

    int length() const { return static_cast<int>(keys_.size()); }
    std::span<const Keyframe> keys() const { return keys_; }
    const Keyframe& operator[](int index) const { return keys_[static_cast<size_t>(index)]; }
    // Time of the first and last key; 0 without keys.
    float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
