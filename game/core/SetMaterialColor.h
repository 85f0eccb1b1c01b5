#pragma once
// Gives one renderer its own colour: on the first frame the renderer's own copy of its material gets
// `_color` in the property `_materialPropertyName`; other renderers sharing the material keep theirs.
// When this component is destroyed the copy is let go: a renderer still drawing with it goes back to
// the material it had before.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/RendererComponent.h"

namespace engine {
class Material;
}

class SetMaterialColor : public engine::Behaviour {
    ENGINE_CLASS(SetMaterialColor, engine::Behaviour)

  public:
    // Content.
    engine::Color _color = engine::Color::white();
    std::string _materialPropertyName = "_Color";
    engine::Ref<engine::RendererComponent> _renderer;  // the renderer on this object when empty

    // The copy this component coloured, or null before the first frame.
    const std::shared_ptr<engine::Material>& ColoredMaterial() const { return _material; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<engine::Material> _material;
    std::shared_ptr<engine::Material> _original;
};
