#pragma once
// Easing functions: progress t in [0, 1] to eased progress (0 at 0, 1 at 1; Back and Elastic overshoot).
// OutQuad is the default of every tween.

#include <optional>
#include <string_view>

#include "engine/core/EnumInfo.h"

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float EaseValue(Ease ease, float t);
// Names as written above ("InOutSine"); nullopt for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

// Content names an ease by its name ("OutQuad").
ENGINE_DECLARE_ENUM(Ease);
std::string_view EaseName(Ease ease);

}  // namespace engine
