/*
 * Builds sprites by two routes, from content files and from code. A content file fills the
 * registered fields first, then FinishLoading takes the texture out of the texture asset and
 * validates the rest; Create sets the members directly and replaces unusable values with defaults.
 * uv() and size() are worked out from the stored rect on each call. The reference traits at the
 * end let a sprite field accept an image as well.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/content/ContentDatabase.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAsset.h"
#include "engine/render/detail/AssetFiles.h"

namespace engine {

namespace {

std::unique_ptr<Object> LoadSpriteFile(const std::string& fullPath, std::string& error) {
    auto sprite = std::make_unique<Sprite>();
    if (!detail::render_files::LoadAssetFields(*sprite, Sprite::StaticClass(), fullPath, error))
        return nullptr;
    // Has to follow LoadAssetFields, because it checks the fields which that call fills. On
    // failure the unique_ptr frees the partly loaded sprite.
    if (!sprite->FinishLoading(error)) return nullptr;
    return sprite;
}

[[maybe_unused]] const bool kLoaderRegistered = [] {
    // Runs as a side effect of initialising the constant, so no other code has to install the
    // loader.
    ContentDatabase::RegisterAssetLoader("sprite.json", &LoadSpriteFile);
    return true;
}();

}  // namespace

ENGINE_REGISTER(Sprite, "Sprite") {
    r.Field("texture", &Sprite::textureAsset_);
    r.Field("rect", &Sprite::rect_);
    r.Field("pivot", &Sprite::pivot_);
    r.Field("pixelsPerUnit", &Sprite::pixelsPerUnit_);
}

Sprite::Sprite() = default;

std::unique_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) return nullptr;
    auto sprite = std::make_unique<Sprite>();
    sprite->texture_ = std::move(texture);
    // A rect without a positive width and height stands for the whole texture: on a 64 x 32
    // texture it becomes {0, 0, 64, 32}.
    sprite->rect_ = rect.width > 0 && rect.height > 0
                        ? rect
                        : Rect{0, 0, float(sprite->texture_->width()), float(sprite->texture_->height())};
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    sprite->SetName(sprite->texture_->name);
    return sprite;
}

bool Sprite::FinishLoading(std::string& error) {
    if (!textureAsset_) {
        error = "cannot be loaded: texture: a sprite needs a texture ({\"asset\": \"path.png\"})";
        return false;
    }
    texture_ = textureAsset_->texture();
    const float w = float(texture_->width()), h = float(texture_->height());
    // Replaced before the bounds test, which accepts a rect that ends exactly on the texture's
    // edge. On a 128 x 64 texture, x 100 with width 32 ends at 132 and is refused.
    if (rect_.width <= 0 || rect_.height <= 0) rect_ = {0, 0, w, h};
    if (rect_.x < 0 || rect_.y < 0 || rect_.xMax() > w || rect_.yMax() > h) {
        error = "cannot be loaded: rect: [" + std::to_string(int(rect_.x)) + ", " +
                std::to_string(int(rect_.y)) + ", " + std::to_string(int(rect_.width)) + ", " +
                std::to_string(int(rect_.height)) + "] lies outside the " + std::to_string(int(w)) + "x" +
                std::to_string(int(h)) + " texture";
        return false;
    }
    // size() divides by this value, so a file that gives 0 fails to load, whereas Create falls
    // back to 100.
    if (pixelsPerUnit_ <= 0) {
        error = "cannot be loaded: pixelsPerUnit: must be above 0";
        return false;
    }
    return true;
}

Rect Sprite::uv() const {
    if (!texture_) return {0, 0, 1, 1};
    const float w = float(texture_->width()), h = float(texture_->height());
    // A 64 x 64 rect at (64, 0) of a 256 x 128 texture gives {0.25, 0, 0.25, 0.5}.
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

Vector2 Sprite::size() const {
    return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_};
}

void FieldTraits<Ref<Sprite>>::Load(void* dst, const ContentValue& v, LoadContext& ctx) {
    auto* ref = static_cast<Ref<Sprite>*>(dst);
    detail::LoadRef(
        v, ctx,
        [ref](Object* o) {
            if (auto* sprite = dynamic_cast<Sprite*>(o)) {
                *ref = sprite;
                return true;
            }
            // The sprite handed out here stays owned by the TextureAsset.
            if (auto* texture = dynamic_cast<TextureAsset*>(o)) {
                *ref = texture->sprite();
                return true;
            }
            return false;
        },
        "Sprite");
}

void FieldTraits<Ref<Sprite>>::Copy(void* dst, const void* src, CloneContext& ctx) {
    const Ref<Sprite>& s = *static_cast<const Ref<Sprite>*>(src);
    Ref<Sprite>& d = *static_cast<Ref<Sprite>*>(dst);
    Sprite* p = s.get();
    Object* mapped = p ? ctx.Map(p) : nullptr;
    // If the clone context has no counterpart for the sprite, the copy refers to the same sprite
    // as the source. A counterpart that is not a Sprite leaves the reference null.
    d = mapped ? dynamic_cast<Sprite*>(mapped) : p;
}

}  // namespace engine
