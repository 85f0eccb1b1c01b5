#pragma once
// An image as content: what `Ref<TextureAsset>` fields name with {"asset": "textures/x.png"}. PNG and
// JPEG files load through the loaders registered for ".png", ".jpg" and ".jpeg"; a file that cannot be
// decoded is a content error naming the file and the reason. Every texture also serves as a sprite
// covering the whole image, so a sprite field may name a png directly (see Sprite.h).

#include <memory>

#include "engine/core/ScriptableObject.h"

namespace engine {

class Sprite;
class Texture2D;

class TextureAsset final : public Asset {
    ENGINE_CLASS(TextureAsset, Asset)

  public:
    // Wraps a texture made in code (downloads, generated images, tests). Null without a texture.
    static std::unique_ptr<TextureAsset> Create(std::shared_ptr<Texture2D> texture);
    ~TextureAsset() override;

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    int width() const;
    int height() const;
    // The whole image as a sprite, pivot in the centre, 100 pixels per metre.
    Sprite* sprite() const { return sprite_.get(); }

  private:
    explicit TextureAsset(std::shared_ptr<Texture2D> texture);

    std::shared_ptr<Texture2D> texture_;
    std::unique_ptr<Sprite> sprite_;
};

}  // namespace engine
