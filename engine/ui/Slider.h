#pragma once
// A value between minValue and maxValue that the player drags or clicks along the slider's track. The
// fill rectangle stretches from the start of the track to the value and the handle sits at the value
// (both by their anchors, inside their parents' rectangles). `onValueChanged` is raised whenever the
// value changes, from the pointer or from code (SetValueWithoutNotify stays silent).

#include "engine/core/EnumInfo.h"
#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ENGINE_DECLARE_ENUM(SliderDirection);

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
    ENGINE_CLASS(Slider, Selectable)

  public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    EventList<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as a fraction of the range, 0..1.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

  protected:
    void Awake() override;

  private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(Vector2 screenPoint);
    bool reverse() const {
        return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    }
    int axis() const {
        return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    }

    float value_ = 0;
    // Where on the handle the press started, so grabbing the handle does not make it jump.
    Vector2 grabOffset_;
};

}  // namespace engine
