#pragma once
// A slider face that snaps a continuous amount (0..1, from a slider bound in content) to five slots
// across its holder, and announces the slot's value whenever the slot changes.
//
// Slots are found from whole units of the holder's width, as the content is laid out for (a holder of
// 5 units or more). A narrower holder is reported once and its slots are measured in fractions of a unit
// instead; a holder with no width keeps everything in the first slot.

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"

class DiscreteSlider : public engine::Behaviour {
    ENGINE_CLASS(DiscreteSlider, engine::Behaviour)

  public:
    static constexpr std::array<int, 5> SlotValues{2, 3, 5, 3, 2};

    // Content.
    engine::Ref<engine::RectTransform> _slotsHolder;
    engine::Ref<engine::RectTransform> _pointer;

    // Raised with the new slot's value (as a float).
    engine::Event<float> ValueChangedEvent;

    // Moves the pointer to `amount` of the holder's width and checks the slot.
    void SetSliderAmount(float amount);

  private:
    void Init();
    void CheckSlot(float pointerX);
    int SlotIndex(float pointerX) const;

    bool _isInit = false;
    float _slotSize = 0;
    float _holderSize = 0;
    int _lastSlotIndex = -1;
};
