/*
 * Turns a slider amount into a pointer position and one of five slots. Once both references are
 * set, an amount moves the pointer, the slot is derived from the pointer's x, and subscribers hear
 * a value only when the index differs from the last one.
 */
#include "game/core/ui/DiscreteSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"

ENGINE_REGISTER(DiscreteSlider, "DiscreteSlider") {
    r.Field("_slotsHolder", &DiscreteSlider::_slotsHolder);
    r.Field("_pointer", &DiscreteSlider::_pointer);
    r.Handler("SetSliderAmount", &DiscreteSlider::SetSliderAmount);
}

void DiscreteSlider::Init() {
    _isInit = true;
    _holderSize = _slotsHolder->rect().width;
    _slotSize = _holderSize / static_cast<float>(SlotValues.size());
    // No real slot has index -1, so the first check always raises the event.
    _lastSlotIndex = -1;
    if (_slotSize < 1)
        engine::Debug::LogWarning(
            "DiscreteSlider {}: the slots holder is {} units wide, less than one unit per slot; slots are "
            "measured in fractions of a unit",
            DebugPath(), _holderSize);
}

void DiscreteSlider::SetSliderAmount(float amount) {
    engine::RectTransform* pointer = _pointer.get();
    if (!_slotsHolder || !pointer) {
        engine::Debug::LogError(
            "DiscreteSlider {} needs both _slotsHolder and _pointer; the amount is ignored", DebugPath());
        return;
    }
    if (!_isInit) Init();
    engine::Vector2 position = pointer->anchoredPosition;
    position.x = _holderSize * amount;
    pointer->SetAnchoredPosition(position);
    CheckSlot(position.x);
}

int DiscreteSlider::SlotIndex(float pointerX) const {
    const int last = static_cast<int>(SlotValues.size()) - 1;
    const int wholeSlot = static_cast<int>(_slotSize);
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    if (std::isnan(pointerX)) pointerX = 0;
    long index = 0;
    if (wholeSlot >= 1) {
        // Whole units, as laid out; the pointer's truncation is clamped first so a huge amount stays finite.
        const float x = std::clamp(pointerX, -1e9f, 1e9f);
        // A 500-unit holder has slots of 100: amount 0.5 gives x 250 and index 2, while amount 1
        // gives 500 / 100 = 5, which the final clamp brings back to 4.
        index = static_cast<long>(x) / wholeSlot;
    } else if (_slotSize > 0) {
        // In a holder 4 units wide a slot is 0.8, so x 2 gives 2.5, floored to index 2.
        index = static_cast<long>(std::floor(std::clamp(pointerX / _slotSize, -1e9f, 1e9f)));
    }
    return static_cast<int>(std::clamp<long>(index, 0, last));
}

void DiscreteSlider::CheckSlot(float pointerX) {
    const int index = SlotIndex(pointerX);
    // Indexes are compared rather than values: slots 1 and 3 both hold 3, and a jump between them
    // still counts as a change.
    if (index == _lastSlotIndex) return;
    _lastSlotIndex = index;
    ValueChangedEvent.Invoke(static_cast<float>(SlotValues[static_cast<size_t>(index)]));
}
