#pragma once
// Shakes: the value jumps between random offsets around where it started, vibrato times per second,
// and comes back to the start at the end. Each offset points roughly opposite the previous one,
// deviating by up to `randomness` degrees (Harmonic keeps a quarter of that deviation and so swings
// more evenly); with fadeOut the offsets shrink linearly to nothing over the duration.
// Position shakes add the offset; rotation shakes turn by the offset read as Euler angles in degrees.

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenRandom.h"

namespace engine {

enum class ShakeRandomness : uint8_t { Full, Harmonic };

struct ShakeSettings {
    float duration = 1.0f;
    Vector3 strength = Vector3::one();  // per axis: metres for positions, degrees for rotations
    int vibrato = 10;                   // offsets per second
    float randomness = 90.0f;           // degrees, 0..180
    bool fadeOut = true;
    ShakeRandomness mode = ShakeRandomness::Full;
};

// The offsets at evenly spaced times, first and last zero.
std::vector<Vector3> MakeShakePath(const ShakeSettings& settings, TweenRandom& random);
// The offset at progress k along a path from MakeShakePath.
Vector3 ShakeOffset(const std::vector<Vector3>& path, float k);

enum class ShakeKind : uint8_t { Position, Rotation };

template <class Getter, class Setter, ShakeKind Kind>
class ShakeTweenDriver final : public TweenDriver {
  public:
    using Value = std::conditional_t<Kind == ShakeKind::Position, Vector3, Quaternion>;
    ShakeTweenDriver(Getter getter, Setter setter, std::vector<Vector3> path)
        : getter_(std::move(getter)), setter_(std::move(setter)), path_(std::move(path)) {}
    void Begin() override { base_ = getter_(); }
    void Apply(float k, int, bool) override {
        const Vector3 offset = ShakeOffset(path_, k);
        if constexpr (Kind == ShakeKind::Position) {
            setter_(base_ + offset);
        } else {
            setter_(base_ * Quaternion::Euler(offset));
        }
    }

  private:
    Getter getter_;
    Setter setter_;
    std::vector<Vector3> path_;
    Value base_{};
};

}  // namespace engine
