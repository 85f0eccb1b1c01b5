#pragma once
// The base of every visible user-interface element (images, texts): a colour, a material and whether
// pointers can hit it. Elements are drawn, and hit, in hierarchy order under their canvas.
//
// The material is the UI's default one unless replaced; a material whose "_StencilComp" is 6 (not equal)
// draws the element only outside the mask that encloses it, which is how a darkening layer keeps a hole
// where a masked highlight is.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class Material;
class MaterialAsset;
class UIQuadWriter;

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

    // The material set in code or content, or the default UI material.
    std::shared_ptr<Material> material() const;
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // What the element draws with; subclasses may return a modified copy.
    virtual std::shared_ptr<Material> materialForRendering() const { return material(); }
    static const std::shared_ptr<Material>& DefaultMaterial();
    // "_StencilComp" of the comparison that draws only where no mask is.
    static constexpr int kStencilNotEqual = 6;

    // A colour multiplied over `color` (transitions of buttons use it), faded by the caller.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    // Adds this element's quads, in pixels of its own unrotated rectangle, to `out`.
    virtual void PopulateQuads(UIQuadWriter& out) const;

    // Where masks above this element clip it (no area: nothing clips), and the rectangle of the nearest
    // enclosing mask; both set by the UI pass, in screen pixels.
    Rect clipRect() const { return clipRect_; }
    bool hasMask() const { return hasMask_; }
    Rect maskRect() const { return maskRect_; }
    // The clip of the masks above the nearest one (what an element drawn outside its mask stays in).
    bool hasOuterMask() const { return hasOuterMask_; }
    Rect outerClipRect() const { return outerClip_; }
    // The alpha of the canvas groups above, set by the UI pass.
    float groupAlpha() const { return groupAlpha_; }
    // False for the graphic of a mask that hides it.
    bool drawn() const { return drawn_; }

  private:
    friend class UISystem;
    friend class UISystemWalk;
    int depth_ = -1;
    Color tint_ = Color::white();
    std::shared_ptr<Material> material_;
    Ref<MaterialAsset> materialAsset_;
    Rect clipRect_;
    Rect maskRect_;
    bool hasMask_ = false;
    Rect outerClip_;
    bool hasOuterMask_ = false;
    float groupAlpha_ = 1;
    bool drawn_ = true;
};

}  // namespace engine
