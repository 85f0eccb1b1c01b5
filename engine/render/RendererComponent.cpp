/*
 * Turns the material assets named in content into an array of live materials on first use, then
 * swaps entries for private clones when a caller asks for its own. Accessors resolve first, so
 * they work even before Awake. From then on materials_ is never empty and owned_ matches its
 * length, so front() needs no check.
 */
#include "engine/render/RendererComponent.h"

#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"

namespace engine {

ENGINE_REGISTER(RendererComponent, "RendererComponent") {
    r.Field("materials", &RendererComponent::materialAssets_);
}

RendererComponent::RendererComponent() = default;
RendererComponent::~RendererComponent() = default;

// Slots without a material all point at this one object, so editing it through sharedMaterial()
// shows on each of them.
const std::shared_ptr<Material>& RendererComponent::DefaultMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>(MaterialShading::Lit);
        m->name = "Default";
        return m;
    }();
    return material;
}

void RendererComponent::Awake() {
    Resolve();
}

void RendererComponent::Resolve() const {
    if (resolved_) return;
    resolved_ = true;
    materials_.clear();
    for (const Ref<MaterialAsset>& asset : materialAssets_)
        materials_.push_back(asset ? asset->material() : DefaultMaterial());
    if (materials_.empty()) materials_.push_back(DefaultMaterial());
    owned_.assign(materials_.size(), false);
}

int RendererComponent::materialCount() const {
    Resolve();
    return static_cast<int>(materials_.size());
}

std::shared_ptr<Material> RendererComponent::sharedMaterial() const {
    Resolve();
    return materials_.front();
}

// The span views materials_ itself, so don't hold it across SetSharedMaterials, which replaces the
// storage.
std::span<const std::shared_ptr<Material>> RendererComponent::sharedMaterials() const {
    Resolve();
    return materials_;
}

std::span<const std::shared_ptr<Material>> RendererComponent::drawMaterials() const {
    Resolve();
    return materials_;
}

void RendererComponent::SetSharedMaterial(std::shared_ptr<Material> material) {
    Resolve();
    materials_.front() = material ? std::move(material) : DefaultMaterial();
    // Makes the next material() call clone the given material instead of handing out the shared
    // one.
    owned_.front() = false;
}

void RendererComponent::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    // Set without reading the assets, so a later Awake can't overwrite this array.
    resolved_ = true;
    materials_ = std::move(materials);
    for (auto& m : materials_)
        if (!m) m = DefaultMaterial();
    if (materials_.empty()) materials_.push_back(DefaultMaterial());
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> RendererComponent::material() {
    Resolve();
    if (!owned_.front()) {
        auto copy = materials_.front()->Clone();
        copy->name += " (Instance)";
        materials_.front() = std::move(copy);
        owned_.front() = true;
    }
    return materials_.front();
}

std::vector<std::shared_ptr<Material>> RendererComponent::materials() {
    Resolve();
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        // Keeps earlier clones, so a second call neither copies again nor adds another suffix.
        if (owned_[i]) continue;
        auto copy = materials_[i]->Clone();
        copy->name += " (Instance)";
        materials_[i] = std::move(copy);
        owned_[i] = true;
    }
    return materials_;
}

bool RendererComponent::SetColor(std::string_view property, Color color) {
    // Clones slot 0 on first use, even if the property is then rejected.
    return material()->SetColor(property, color);
}

}  // namespace engine
