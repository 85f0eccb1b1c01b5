/*
 * Places quads on the screen for one element at a time. Begin measures the element and fixes its
 * rotation, colour factor and clip rectangles; Add then uses these for each quad, and Emit writes
 * one copy per clip rectangle. Add may therefore follow only a Begin that returned true, and each
 * new element needs its own Begin.
 */
#include "engine/ui/UIQuadWriter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

bool HasArea(const Rect& r) {
    return r.width > 0 && r.height > 0;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

}  // namespace

bool UIQuadWriter::Begin(const Graphic& graphic, int sortOrder) {
    RectTransform* rt = graphic.rectTransform();
    if (!rt) return false;
    Vector3 c[4];
    rt->GetWorldCorners(c);
    // Size and angle come from the world corners, so scaling and turning by the parents are
    // already included.
    Vector2 right{c[3].x - c[0].x, c[3].y - c[0].y};
    Vector2 up{c[1].x - c[0].x, c[1].y - c[0].y};
    size_ = {right.magnitude(), up.magnitude()};
    if (size_.x <= 0 || size_.y <= 0) return false;
    center_ = {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    rotation_ = std::atan2(right.y, right.x) * 57.29578f;
    // Tiny angles become exactly 0, because Add and Emit compare with 0 to choose the simpler
    // unrotated path.
    if (std::fabs(rotation_) < 1e-3f) rotation_ = 0;
    Rect local = rt->rect();
    // A rectangle 200 units wide that covers 300 pixels gives 1.5.
    pixelScale_ = local.width > 0 ? size_.x / local.width : 1.0f;
    sortOrder_ = sortOrder;

    std::shared_ptr<Material> material = graphic.materialForRendering();
    multiply_ = graphic.tint();
    if (material) multiply_ = multiply_ * material->color;
    multiply_.a *= graphic.groupAlpha();
    if (multiply_.a <= 0) return false;

    Rect clip = graphic.clipRect();
    const bool clipped = HasArea(clip);
    const bool outside =
        material && graphic.hasMask() && int(material->GetFloat("_StencilComp")) == Graphic::kStencilNotEqual;
    clipCount_ = 0;
    if (!outside) {
        // This must stop here: Emit takes a clip without area as unclipped, so the element would
        // show in full.
        if (graphic.hasMask() && !clipped) return false;  // the masks above do not overlap
        clips_[clipCount_++] = clip;
        return true;
    }
    // Outside the mask: the region around the mask rectangle, as up to four disjoint strips, within
    // the masks further up (or a bound far off screen).
    if (graphic.hasOuterMask() && !HasArea(graphic.outerClipRect())) return false;
    Rect bounds = graphic.hasOuterMask() ? graphic.outerClipRect() : Rect{-1e6f, -1e6f, 2e6f, 2e6f};
    Rect m = graphic.maskRect();
    // Left and right take the full height, below and above only the mask's width. Without overlap,
    // no pixel of a translucent quad is blended twice.
    Rect strips[4] = {
        Rect::MinMaxRect(bounds.xMin(), bounds.yMin(), m.xMin(), bounds.yMax()),  // left
        Rect::MinMaxRect(m.xMax(), bounds.yMin(), bounds.xMax(), bounds.yMax()),  // right
        Rect::MinMaxRect(m.xMin(), bounds.yMin(), m.xMax(), m.yMin()),            // below
        Rect::MinMaxRect(m.xMin(), m.yMax(), m.xMax(), bounds.yMax()),            // above
    };
    for (const Rect& s : strips) {
        // A mask reaching past the bounds turns a strip's size negative; Intersect then trims the
        // strips that remain.
        if (s.width <= 0 || s.height <= 0) continue;
        Rect r = Intersect(s, bounds);
        if (HasArea(r)) clips_[clipCount_++] = r;
    }
    return clipCount_ > 0;
}

void UIQuadWriter::Add(Rect local, Rect uv, Color color, const Texture2D* texture, const GlyphAtlas* atlas) {
    if (local.width <= 0 || local.height <= 0) return;
    OverlayQuad q;
    q.texture = atlas ? nullptr : texture;
    q.atlas = atlas;
    q.rect = {center_.x - size_.x * 0.5f + local.x, center_.y - size_.y * 0.5f + local.y, local.width,
              local.height};
    q.uv = uv;
    q.color = color * multiply_;
    if (q.color.a <= 0) return;
    q.rotation = rotation_;
    // The pivot is the element's centre in fractions of this quad, so all quads turn about one
    // point. With the centre at 200, a quad at 100 of width 50 gets 2, outside itself.
    if (rotation_ != 0)
        q.pivot = {(center_.x - q.rect.x) / q.rect.width, (center_.y - q.rect.y) / q.rect.height};
    q.sortOrder = sortOrder_;
    Emit(q);
}

void UIQuadWriter::Emit(const OverlayQuad& q) {
    for (int i = 0; i < clipCount_; ++i) {
        // Only unrotated quads can be skipped this way, since a turned quad covers other pixels
        // than its rect.
        if (q.rotation == 0 && HasArea(clips_[i]) && !clips_[i].Overlaps(q.rect)) continue;
        out_.push_back(q);
        out_.back().clip = clips_[i];
    }
}

}  // namespace engine
