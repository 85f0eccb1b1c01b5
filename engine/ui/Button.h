#pragma once
// A control that raises `onClick` when clicked while interactable: the entries bound in content first,
// then the listeners code added (AddListener / RemoveListener by object and method, or by id).

#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_CLASS(Button, Selectable)

  public:
    EventList<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks the button from code (ignored while not interactable).
    void Press();
};

}  // namespace engine
