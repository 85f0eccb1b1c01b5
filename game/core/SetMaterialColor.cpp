/*
 * Start swaps the renderer to its own material copy and colours it, holding both the copy and the
 * earlier shared material; OnDestroy uses the pair to undo the swap.
 */
#include "game/core/SetMaterialColor.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/Material.h"

ENGINE_REGISTER(SetMaterialColor, "SetMaterialColor") {
    r.Field("_color", &SetMaterialColor::_color);
    r.Field("_materialPropertyName", &SetMaterialColor::_materialPropertyName);
    r.Field("_renderer", &SetMaterialColor::_renderer);
}

void SetMaterialColor::Start() {
    if (!_renderer) _renderer = GetComponent<engine::RendererComponent>();
    engine::RendererComponent* renderer = _renderer.get();
    if (!renderer) {
        engine::Debug::LogWarning("{}: no renderer to colour", DebugPath());
        return;
    }
    // Must be read before material(), which makes the renderer draw with its own copy; afterwards
    // the earlier material could not be had from it.
    _original = renderer->sharedMaterial();
    _material = renderer->material();
    // The material logs a property that cannot hold a colour; the copy then stays as it was.
    _material->SetColor(_materialPropertyName, _color);
}

void SetMaterialColor::OnDestroy() {
    // Null when Start never ran or found no renderer, so there is nothing to undo.
    if (!_material) return;
    engine::RendererComponent* renderer = _renderer.get();
    // A material that other code has assigned since Start is left in place.
    if (renderer && renderer->sharedMaterial() == _material) renderer->SetSharedMaterial(_original);
    _material.reset();
    _original.reset();
}
