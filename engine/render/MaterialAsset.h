#pragma once
// A material as content: what `Ref<MaterialAsset>` fields name with {"asset": "materials/Red.material.json"}.
// The file holds the material's properties, each optional:
//   {"shading": "Lit" | "Unlit", "color": [r, g, b, a] or "#RRGGBBAA", "emission": colour,
//    "mainTexture": {"asset": "textures/Crate.png"}, "mainTextureScale": [1, 1], "mainTextureOffset": [0, 0],
//    "transparent": false, "glossiness": 0.3, "cull": "Back" | "Front" | "Off", "renderQueue": 0}
// Every renderer naming the asset shares its Material until it asks for its own copy.

#include <memory>

#include "engine/core/EnumInfo.h"
#include "engine/core/ScriptableObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"

namespace engine {

class TextureAsset;

ENGINE_DECLARE_ENUM(MaterialShading);
ENGINE_DECLARE_ENUM(CullMode);

class MaterialAsset final : public Asset {
    ENGINE_CLASS(MaterialAsset, Asset)

  public:
    MaterialAsset();
    // Wraps a material made in code. Null without a material.
    static std::unique_ptr<MaterialAsset> Create(std::shared_ptr<Material> material);

    const std::shared_ptr<Material>& material() const { return material_; }

    // Content: builds the material from the loaded fields.
    void FinishLoading();

  private:
    std::shared_ptr<Material> material_;
    // The fields as content gives them.
    MaterialShading shading_ = MaterialShading::Lit;
    Color color_ = Color::white();
    Color emission_ = Color::black();
    Ref<TextureAsset> mainTexture_;
    Vector2 mainTextureScale_{1.0f, 1.0f};
    Vector2 mainTextureOffset_;
    bool transparent_ = false;
    float glossiness_ = 0.3f;
    CullMode cull_ = CullMode::Back;
    int renderQueue_ = 0;
};

}  // namespace engine
