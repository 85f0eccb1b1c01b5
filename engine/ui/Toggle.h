#pragma once
// An on/off control: a click flips `isOn`, shows or hides the check graphic and raises `onValueChanged`.

#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_CLASS(Toggle, Selectable)

  public:
    Ref<Graphic> graphic;  // the check mark
    EventList<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void OnPointerClick(PointerEventData& e) override;

  protected:
    void Awake() override;

  private:
    void Set(bool on, bool notify);

    bool isOn_ = true;
};

}  // namespace engine
