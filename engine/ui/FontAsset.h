#pragma once
// A font file as content: what `Ref<FontAsset>` fields name with {"asset": "fonts/Title.ttf"}. TrueType
// and OpenType files load through the loaders registered for ".ttf" and ".otf"; a file FreeType cannot
// read is a content error naming it. Labels without a font use the default face (DejaVu Sans).

#include <memory>

#include "engine/core/ScriptableObject.h"

namespace engine {

class Font;

class FontAsset final : public Asset {
    ENGINE_CLASS(FontAsset, Asset)

  public:
    FontAsset();
    ~FontAsset() override;
    static std::unique_ptr<FontAsset> Create(std::shared_ptr<Font> font);

    const std::shared_ptr<Font>& font() const { return font_; }

  private:
    std::shared_ptr<Font> font_;
};

}  // namespace engine
