#pragma once
// The base of the controls (buttons, sliders, toggles): an interactable switch, which the canvas groups
// above can also turn off, and a colour transition of a target graphic between the normal, highlighted
// (pointer over), pressed and disabled colours, faded over `colors.fadeDuration` seconds of real time.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

struct ColorBlock {
    ENGINE_RECORD(ColorBlock)
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
    ENGINE_CLASS(Selectable, Behaviour)

  public:
    Ref<Graphic> targetGraphic;  // none: the graphic on this object
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable itself and under canvas groups that allow interaction.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Graphic* graphic() const;

  private:
    void ApplyState(bool instant);

    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    SelectionState shown_ = SelectionState::Normal;
    Color fadeFrom_ = Color::white();
    Color fadeTo_ = Color::white();
    float fadeTime_ = 0;
    float fadeDuration_ = 0;
};

}  // namespace engine
