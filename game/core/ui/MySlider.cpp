/*
 * Both setters write their content first and then activate the bar's object, so a new value also
 * brings back a bar that was hidden.
 */
#include "game/core/ui/MySlider.h"

#include "engine/log/Debug.h"

ENGINE_REGISTER(MySlider, "MySlider") {
    r.Field("_sliderFillImage", &MySlider::_sliderFillImage);
    r.Field("_countText", &MySlider::_countText);
    r.Handler("SetAmount", &MySlider::SetAmount);
    r.Handler("SetText", &MySlider::SetText);
    r.Handler("Hide", &MySlider::Hide);
}

void MySlider::SetAmount(float value) {
    engine::UIImage* fill = _sliderFillImage.get();
    if (!fill) {
        // The return also skips the activation, so a hidden bar stays hidden.
        engine::Debug::LogError("MySlider {} has no fill image assigned", DebugPath());
        return;
    }
    fill->SetFillAmount(value);
    gameObject()->SetActive(true);
}

void MySlider::SetText(const std::string& text) {
    engine::Text* count = _countText.get();
    // The count is optional content, so its absence is not logged.
    if (!count) return;
    count->SetText(text);
    count->gameObject()->SetActive(true);
    gameObject()->SetActive(true);
}

void MySlider::Hide() {
    gameObject()->SetActive(false);
}
