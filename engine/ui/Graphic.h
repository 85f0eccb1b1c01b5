#pragma once
// The base of every visible user-interface element (images, texts): a colour and whether pointers can
// hit it. Elements are drawn, and hit, in hierarchy order under their canvas.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;

class Graphic : public Behaviour {
    ENGINE_CLASS(Graphic, Behaviour)

public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;
    // Whether a pointer at `screenPoint` hits this element (its rectangle, by default).
    virtual bool Raycast(Vector2 screenPoint) const;
    // Position in the drawing order of its canvas, set by the UI pass (larger is on top).
    int depth() const { return depth_; }

private:
    friend class UISystem;
    int depth_ = -1;
};

}  // namespace engine
