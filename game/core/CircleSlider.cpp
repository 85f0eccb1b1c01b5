/*
 * Advances a timer each frame, uses it directly as the image's fill amount and derives the label
 * from that fill. The timer runs even without an image.
 */
#include "game/core/CircleSlider.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(CircleSlider, "CircleSlider") {
    r.Field("b", &CircleSlider::b);
    r.Field("image", &CircleSlider::image);
    r.Field("speed", &CircleSlider::speed);
    r.Field("time", &CircleSlider::time);
    r.Field("progress", &CircleSlider::progress);
}

void CircleSlider::Start() {
    if (!image) image = GetComponent<engine::UIImage>();
    if (!image) engine::Debug::LogWarning("{}: no image to fill", DebugPath());
}

void CircleSlider::Update() {
    if (!b) return;
    time += engine::Time::deltaTime() * speed;
    if (engine::UIImage* fill = image.get()) {
        fill->SetFillAmount(time);
        if (engine::Text* label = progress.get()) {
            // Truncated, not rounded: a fill of 0.499 shows 49%.
            const int percent = static_cast<int>(std::trunc(fill->fillAmount * 100.0f));
            if (percent != _shownPercent) {
                _shownPercent = percent;
                label->SetText(fmt::format("{}%", percent));
            }
        }
    }
    // Checked after drawing, so the overshooting value is still passed to the image for one frame;
    // the excess is then dropped, not carried over.
    if (time > 1) time = 0;
}
