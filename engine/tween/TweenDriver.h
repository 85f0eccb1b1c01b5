#pragma once
// What a value tween does with its eased progress. Begin runs once, when the tween first starts (after
// its delay), and reads the start value; Apply writes the value for eased progress k of the given loop.

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class TweenDriver {
  public:
    virtual ~TweenDriver() = default;
    virtual void Begin() = 0;
    virtual void Apply(float k, int loop, bool incremental) = 0;
};

namespace tween_detail {

// Unclamped, so overshooting eases (Back, Elastic) overshoot the value too.
inline float Interpolate(float a, float b, float k) {
    return a + (b - a) * k;
}
inline int Interpolate(int a, int b, float k) {
    return static_cast<int>(std::nearbyint(static_cast<float>(a) + static_cast<float>(b - a) * k));
}
inline Vector2 Interpolate(Vector2 a, Vector2 b, float k) {
    return Vector2::LerpUnclamped(a, b, k);
}
inline Vector3 Interpolate(Vector3 a, Vector3 b, float k) {
    return Vector3::LerpUnclamped(a, b, k);
}
inline Vector4 Interpolate(Vector4 a, Vector4 b, float k) {
    return Vector4::LerpUnclamped(a, b, k);
}
inline Color Interpolate(Color a, Color b, float k) {
    return Color::LerpUnclamped(a, b, k);
}
// The short way round.
inline Quaternion Interpolate(Quaternion a, Quaternion b, float k) {
    return Quaternion::SlerpUnclamped(a, b, k);
}

// Incremental loops: loop n plays from start + n * (end - start).
template <class T>
T Incremented(T value, T start, T end, int loop) {
    if constexpr (std::is_same_v<T, int>) {
        return value + (end - start) * loop;
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        float angle = 0.0f;
        Vector3 axis;
        (end * Quaternion::Inverse(start)).ToAngleAxis(angle, axis);
        if (angle > 180.0f) angle -= 360.0f;
        return Quaternion::AngleAxis(angle * static_cast<float>(loop), axis) * value;
    } else {
        return value + (end - start) * static_cast<float>(loop);
    }
}

}  // namespace tween_detail

template <class T, class Getter, class Setter>
class ValueTweenDriver final : public TweenDriver {
  public:
    ValueTweenDriver(Getter getter, Setter setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
    void Begin() override { start_ = getter_(); }
    void Apply(float k, int loop, bool incremental) override {
        T v = tween_detail::Interpolate(start_, end_, k);
        if (incremental && loop > 0) v = tween_detail::Incremented(v, start_, end_, loop);
        setter_(v);
    }

  private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
};

}  // namespace engine
