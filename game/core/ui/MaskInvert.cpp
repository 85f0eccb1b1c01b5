/*
 * Supplies the renderer with a clone of the usual material, so the stencil change stays off the
 * original.
 */
#include "game/core/ui/MaskInvert.h"

#include "engine/render/Material.h"

ENGINE_REGISTER(MaskInvert, "MaskInvert") {}

std::shared_ptr<engine::Material> MaskInvert::materialForRendering() const {
    std::shared_ptr<engine::Material> usual = UIImage::materialForRendering();
    if (!usual) return usual;
    // A different usual material makes the old clone stale, so it is rebuilt.
    if (usual != _source || !_inverted) {
        _source = usual;
        _inverted = usual->Clone();
        _inverted->SetFloat("_StencilComp", static_cast<float>(engine::Graphic::kStencilNotEqual));
    }
    return _inverted;
}
