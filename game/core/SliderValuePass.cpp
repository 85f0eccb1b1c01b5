#include "game/core/SliderValuePass.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(SliderValuePass, "SliderValuePass") {
    r.Field("progress", &SliderValuePass::progress);
    r.Handler("UpdateProgress", &SliderValuePass::UpdateProgress);
}

void SliderValuePass::Start() {
    if (!progress) progress = GetComponent<engine::Text>();
    if (!progress) engine::Debug::LogWarning("{}: no text label to show the value on", DebugPath());
}

void SliderValuePass::UpdateProgress(float value) {
    // Bound handlers can run before this object's first frame: look the label up here as well.
    if (!progress) progress = GetComponent<engine::Text>();
    engine::Text* label = progress.get();
    if (!label) return;
    double percent = 0;
    if (std::isfinite(value)) {
        // The percentage is taken in float, as the slider gives it; nearbyint rounds ties to even in the
        // default rounding mode, and + 0.0 turns a rounded -0 into 0.
        percent = std::nearbyint(static_cast<double>(value * 100.0f)) + 0.0;
    }
    label->SetText(fmt::format("{:.0f}%", percent));
}
