/*
 * Turns font files into FontAsset objects for the content database: one loader, registered for
 * both endings during static initialization, reads the file and hands the shared font to Create.
 */
#include "engine/ui/FontAsset.h"

#include "engine/content/ContentDatabase.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

std::unique_ptr<Object> LoadFontFile(const std::string& fullPath, std::string& error) {
    std::string reason;
    std::shared_ptr<Font> font = Font::Load(fullPath, &reason);
    if (!font) {
        error = "cannot be loaded as a font: " +
                (reason.empty() ? std::string("not a readable font file") : reason);
        return nullptr;
    }
    // Create returns null just for a null font, which the check above has ruled out, so the result
    // can be used unchecked.
    auto asset = FontAsset::Create(std::move(font));
    asset->SetName(fullPath);
    return asset;
}

// Exists for its side effect: initializing the constant runs the lambda, which registers the
// loaders.
[[maybe_unused]] const bool kLoadersRegistered = [] {
    for (const char* ending : {"ttf", "otf"})
        ContentDatabase::RegisterAssetLoader(ending, &LoadFontFile);
    return true;
}();

}  // namespace

ENGINE_REGISTER(FontAsset, "FontAsset") {}

FontAsset::FontAsset() = default;
FontAsset::~FontAsset() = default;

std::unique_ptr<FontAsset> FontAsset::Create(std::shared_ptr<Font> font) {
    if (!font) return nullptr;
    auto asset = std::make_unique<FontAsset>();
    asset->font_ = std::move(font);
    return asset;
}

}  // namespace engine
