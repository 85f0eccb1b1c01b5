/*
 * Accumulates frames and unscaled time, then turns each full second's count into the text drawn
 * every frame.
 */
#include "game/core/FrameCounter.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/core/Time.h"
#include "engine/ui/DevOverlay.h"
#include "game/core/FrameRateSettings.h"

ENGINE_REGISTER(FrameCounter, "FrameCounter") {
    r.Field("_targetFps", &FrameCounter::_targetFps);
}

namespace {
const engine::Rect kLabelRect{20, 60, 200, 50};
const engine::DevLabelStyle kLabelStyle{36, true, engine::Color{0.87f, 0.53f, 1.0f, 1.0f}};
}  // namespace

void FrameCounter::Start() {
    FrameRateSettings::SetTargetFrameRate(_targetFps);
}

void FrameCounter::Update() {
    ++_frames;
    _elapsed += engine::Time::unscaledDeltaTime();
    if (_elapsed >= 1.0f) {
        _lastCount = _frames;
        _frames = 0;
        // The excess is dropped: at 0.3 seconds a frame, the fourth frame reaches 1.2, publishes 4
        // and counting restarts from zero.
        _elapsed = 0;
        // The limit leaves room for the terminator written below.
        const auto end = fmt::format_to_n(_label, sizeof(_label) - 1, "{}", _lastCount).out;
        *end = '\0';
    }
    engine::DevOverlay::Label(kLabelRect, std::string_view(_label), kLabelStyle);
}
