#pragma once
// A fill bar (hit points, progress) with an optional count text beside it.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

class MySlider : public engine::Behaviour {
    ENGINE_CLASS(MySlider, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::UIImage> _sliderFillImage;
    engine::Ref<engine::Text> _countText;  // optional

    // Sets the fill (0..1 expected; not clamped) and shows the bar.
    void SetAmount(float value);
    // Sets and shows the count text and shows the bar; nothing without a count text.
    void SetText(const std::string& text);
    void Hide();
};
