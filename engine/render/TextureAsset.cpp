/*
 * Turns image files into texture assets, each carrying a sprite over its whole image. The loader
 * reads the bytes, decodes them, converts the image to a Texture2D, names it by its content path
 * and wraps it through Create. Texture and sprite are fixed at construction and share the same
 * pixels.
 */
#include "engine/render/TextureAsset.h"

#include "engine/content/ContentDatabase.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/AssetFiles.h"

namespace engine {

namespace {

std::unique_ptr<Object> LoadTextureFile(const std::string& fullPath, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!detail::render_files::ReadContentFile(fullPath, bytes, error)) return nullptr;
    const std::string name = detail::render_files::ContentRelativePath(fullPath);
    std::string reason;
    const Image image = Image::Decode(bytes, name, &reason);
    if (image.empty()) {
        // The decoder's reason starts with the file name, which the content error already gives.
        const std::string prefix = "image '" + name + "': ";
        // With the name "a.png", the reason "image 'a.png': bad data" is cut to "bad data".
        if (reason.starts_with(prefix)) reason.erase(0, prefix.size());
        error = "cannot be loaded: " + (reason.empty() ? std::string("not a readable image") : reason);
        return nullptr;
    }
    auto texture = Texture2D::FromImage(image);
    texture->name = name;
    return TextureAsset::Create(std::move(texture));
}

[[maybe_unused]] const bool kLoadersRegistered = [] {
    for (const char* ending : {"png", "jpg", "jpeg"})
        ContentDatabase::RegisterAssetLoader(ending, &LoadTextureFile);
    return true;
}();

}  // namespace

ENGINE_REGISTER(TextureAsset, "TextureAsset") {}

TextureAsset::TextureAsset(std::shared_ptr<Texture2D> texture) : texture_(std::move(texture)) {
    // Reads the member, because the parameter has been moved from and is null by now, which would
    // leave sprite_ null.
    sprite_ = Sprite::Create(texture_);
}

// Defined here because deleting the sprite needs the full Sprite type, which the header only
// declares.
TextureAsset::~TextureAsset() = default;

std::unique_ptr<TextureAsset> TextureAsset::Create(std::shared_ptr<Texture2D> texture) {
    // Refusing null here is what lets width() and height() use texture_ without a check.
    if (!texture) return nullptr;
    std::unique_ptr<TextureAsset> asset(new TextureAsset(std::move(texture)));
    asset->SetName(asset->texture_->name);
    return asset;
}

int TextureAsset::width() const {
    return texture_->width();
}

int TextureAsset::height() const {
    return texture_->height();
}

}  // namespace engine
