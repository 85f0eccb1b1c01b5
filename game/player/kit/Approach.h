#pragma once
// The heads-up widgets' frame-rate independent easing: moves `current` toward `target` by the share
// clamp(frame time x rate, 0, 1) of the remaining distance.

#include <algorithm>

#include "engine/core/Time.h"

namespace Vellorin::Skelvane::Interface {

inline float Approach(float current, float target, float rate) {
    return current + (target - current) * std::clamp(engine::Time::deltaTime() * rate, 0.0f, 1.0f);
}

}  // namespace Vellorin::Skelvane::Interface
