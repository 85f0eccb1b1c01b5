#pragma once
// A picture to draw: a rectangle of a texture with a pivot and a scale in pixels per metre. Sprites come
// from "*.sprite.json" files:
//   {"texture": {"asset": "textures/Atlas.png"}, "rect": [0, 0, 64, 64], "pivot": [0.5, 0.5],
//    "pixelsPerUnit": 100}
// (rect in texels from the bottom-left corner; an omitted or zero rect is the whole texture), or implicitly
// from an image: a sprite field may name a png ({"asset": "textures/Icon.png"}) and gets the whole image.

#include <memory>

#include "engine/core/FieldTraits.h"
#include "engine/core/ScriptableObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture2D;
class TextureAsset;

class Sprite final : public Asset {
    ENGINE_CLASS(Sprite, Asset)

  public:
    Sprite();
    // A sprite over `rect` of `texture` (the whole texture when rect is empty). Null without a texture.
    static std::unique_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = {},
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // In texels, from the bottom-left corner of the texture.
    Rect rect() const { return rect_; }
    // The rect in texture coordinates (0..1).
    Rect uv() const;
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in metres.
    Vector2 size() const;

    // Content: fills the sprite from its fields once they are loaded; false with the problem in `error`.
    bool FinishLoading(std::string& error);

  private:
    Ref<TextureAsset> textureAsset_;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
};

// A sprite field accepts a sprite asset or an image, whose whole-image sprite it then holds.
template <>
struct FieldTraits<Ref<Sprite>> {
    static std::string Name() { return "reference to Sprite"; }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx);
    static void Copy(void* dst, const void* src, CloneContext& ctx);
};

}  // namespace engine
