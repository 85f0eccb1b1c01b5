#pragma once
// An image drawn only where the mask enclosing it is not: a darkening layer with a hole where a masked
// highlight sits (tutorial pointers). It renders with a copy of its usual material whose stencil
// comparison is "not equal".

#include <memory>

#include "engine/ui/UIImage.h"

class MaskInvert : public engine::UIImage {
    ENGINE_CLASS(MaskInvert, engine::UIImage)

  public:
    std::shared_ptr<engine::Material> materialForRendering() const override;

  private:
    // The copy is made once per usual material, not every frame.
    mutable std::shared_ptr<engine::Material> _source;
    mutable std::shared_ptr<engine::Material> _inverted;
};
