#pragma once
// The base of everything that draws a surface with materials (mesh, sprite and line renderers): the
// material array, shared or per renderer, and the enabled switch that hides it.
//
// Content names the materials ("materials": [{"asset": "materials/Red.material.json"}, ...]); submesh i
// draws with material i, and a submesh past the end uses the last one. Renderers naming the same asset
// share one Material. `material()` / `materials()` give this renderer its own copies on first access (the
// game changes a colour on one object alone); `sharedMaterial()` / `sharedMaterials()` never copy.
// Materials set in code are this renderer's own; a copy made by Instantiate starts again from the assets.

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

class Material;
class MaterialAsset;

class RendererComponent : public Behaviour {
    ENGINE_CLASS(RendererComponent, Behaviour)

  public:
    ~RendererComponent() override;

    int materialCount() const;
    // The first material, shared with every renderer using it (a plain white lit one by default).
    std::shared_ptr<Material> sharedMaterial() const;
    std::span<const std::shared_ptr<Material>> sharedMaterials() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Replaces the whole array (null entries draw with the default material).
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of the first material, made on first access.
    std::shared_ptr<Material> material();
    // Own copies of every material.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
        SetSharedMaterials(std::move(materials));
    }

    // Sets a colour property ("_Color", "_EmissionColor", ...) on this renderer's own first material.
    bool SetColor(std::string_view property, Color color);

    // What the renderer draws with this frame (resolved from content on first use).
    std::span<const std::shared_ptr<Material>> drawMaterials() const;

    // The plain white lit material used where none is given.
    static const std::shared_ptr<Material>& DefaultMaterial();

  protected:
    RendererComponent();
    void Awake() override;

  private:
    void Resolve() const;

    std::vector<Ref<MaterialAsset>> materialAssets_;
    mutable std::vector<std::shared_ptr<Material>> materials_;
    mutable std::vector<bool> owned_;  // materials_[i] is this renderer's own copy
    mutable bool resolved_ = false;
};

}  // namespace engine
