/*
 * Supplies the defaults that elements inherit: a hit test on the rectangle, a material lookup and
 * an empty quad list.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_REGISTER(Graphic, "Graphic") {
    r.Field("color", &Graphic::color);
    r.Field("raycastTarget", &Graphic::raycastTarget);
    r.Field("material", &Graphic::materialAsset_);
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

// An object whose transform is not a RectTransform is never hit.
bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screenPoint);
}

// A material set in code wins over the content asset; an asset that has no material falls through
// to the default.
std::shared_ptr<Material> Graphic::material() const {
    if (material_) return material_;
    if (MaterialAsset* asset = materialAsset_.get(); asset && asset->material()) return asset->material();
    return DefaultMaterial();
}

const std::shared_ptr<Material>& Graphic::DefaultMaterial() {
    // Built on first use and then shared, so changing it changes each graphic that falls back to
    // it.
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>(MaterialShading::Unlit);
        m->name = "UI Default";
        m->transparent = true;
        m->SetFloat("_StencilComp", 8);  // always: drawn inside masks
        return m;
    }();
    return material;
}

void Graphic::PopulateQuads(UIQuadWriter&) const {}

}  // namespace engine
