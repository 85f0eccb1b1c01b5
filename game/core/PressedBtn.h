#pragma once
// Tints a button's child images and text labels along with the button: the button's highlighted colour
// while the pointer is over it or released on it, its pressed colour while pressed, and its normal
// colour once the pointer leaves. The children are collected on the first frame (when there are any);
// the button's own graphic is left to the button's own transition. Every pointer event reaches both this
// component and the button on the same object, whatever their order.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

class PressedBtn : public engine::Behaviour,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
    ENGINE_CLASS(PressedBtn, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Button> btn;  // the button on this object when empty
    std::vector<engine::Ref<engine::UIImage>> myIcons;
    std::vector<engine::Ref<engine::Text>> myTexts;

    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

  protected:
    void Start() override;

  private:
    engine::Button* FindButton();
    void Paint(engine::Color color);
};
