/*
 * Loads material files into assets and wraps materials made in code the same way. For content,
 * LoadAssetFields works on the registered fields, then FinishLoading copies them into the Material
 * the constructor made, and the file name becomes its name. Wrapped materials skip the fields,
 * which keep their defaults. The constructor makes a material and Create refuses null, so an asset
 * from either has one.
 */
#include "engine/render/MaterialAsset.h"

#include <filesystem>

#include "engine/content/ContentDatabase.h"
#include "engine/render/TextureAsset.h"
#include "engine/render/detail/AssetFiles.h"

namespace engine {

// The numbers follow the enumerator order in Material.h, and the strings are the spellings used in
// content.
ENGINE_DEFINE_ENUM(MaterialShading, "MaterialShading", {{"Lit", 0}, {"Unlit", 1}})
ENGINE_DEFINE_ENUM(CullMode, "CullMode", {{"Back", 0}, {"Front", 1}, {"Off", 2}})

namespace {

std::unique_ptr<Object> LoadMaterialFile(const std::string& fullPath, std::string& error) {
    auto asset = std::make_unique<MaterialAsset>();
    if (!detail::render_files::LoadAssetFields(*asset, MaterialAsset::StaticClass(), fullPath, error))
        return nullptr;
    asset->FinishLoading();
    // Named like the asset: the file name up to its first dot ("Red" for "Red.material.json").
    const std::string file = std::filesystem::path(fullPath).filename().string();
    asset->material()->name = file.substr(0, file.find('.'));
    return asset;
}

// Initialising this constant runs the lambda at static initialisation, so the loader registers
// without a call from elsewhere; the value itself is not read.
[[maybe_unused]] const bool kLoaderRegistered = [] {
    ContentDatabase::RegisterAssetLoader("material.json", &LoadMaterialFile);
    return true;
}();

}  // namespace

ENGINE_REGISTER(MaterialAsset, "MaterialAsset") {
    r.Field("shading", &MaterialAsset::shading_);
    r.Field("color", &MaterialAsset::color_);
    r.Field("emission", &MaterialAsset::emission_);
    r.Field("mainTexture", &MaterialAsset::mainTexture_);
    r.Field("mainTextureScale", &MaterialAsset::mainTextureScale_);
    r.Field("mainTextureOffset", &MaterialAsset::mainTextureOffset_);
    r.Field("transparent", &MaterialAsset::transparent_);
    r.Field("glossiness", &MaterialAsset::glossiness_);
    r.Field("cull", &MaterialAsset::cull_);
    r.Field("renderQueue", &MaterialAsset::renderQueue_);
}

MaterialAsset::MaterialAsset() : material_(std::make_shared<Material>()) {}

// Don't call FinishLoading on such an asset: it would overwrite the wrapped material with the
// field defaults.
std::unique_ptr<MaterialAsset> MaterialAsset::Create(std::shared_ptr<Material> material) {
    if (!material) return nullptr;
    auto asset = std::make_unique<MaterialAsset>();
    asset->material_ = std::move(material);
    asset->SetName(asset->material_->name);
    return asset;
}

void MaterialAsset::FinishLoading() {
    // Writes into the existing Material rather than a new one, so holders of the shared pointer
    // see the loaded values.
    Material& m = *material_;
    m.shading = shading_;
    m.color = color_;
    m.emission = emission_;
    m.mainTexture = mainTexture_ ? mainTexture_->texture() : nullptr;
    m.mainTextureScaleOffset = {mainTextureScale_.x, mainTextureScale_.y, mainTextureOffset_.x,
                                mainTextureOffset_.y};
    m.transparent = transparent_;
    m.glossiness = glossiness_;
    m.cull = cull_;
    m.renderQueue = renderQueue_;
}

}  // namespace engine
