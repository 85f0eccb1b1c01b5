#pragma once
// Turns an element's quads, given in pixels of its own unrotated rectangle (origin at its bottom-left
// corner, y up), into screen overlay quads: placed and turned with the element, coloured by its tint,
// material and canvas-group alpha, clipped by the masks above it. An element drawn outside its mask is
// written once per strip of the screen around the mask, each strip a clip rectangle.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Graphic;

class UIQuadWriter {
  public:
    explicit UIQuadWriter(std::vector<OverlayQuad>& out) : out_(out) {}

    // Prepares for one element; false when it would draw nothing (no area, fully transparent, clipped
    // away).
    bool Begin(const Graphic& graphic, int sortOrder);

    // The element's size in screen pixels, and screen pixels per canvas unit (font sizes scale by it).
    Vector2 size() const { return size_; }
    float pixelScale() const { return pixelScale_; }

    // One quad over `local` (pixels of the element) showing `uv` of the texture or atlas (both null: a
    // plain colour) in `color`, which the element's tint and alpha multiply.
    void Add(Rect local, Rect uv, Color color, const Texture2D* texture = nullptr,
             const GlyphAtlas* atlas = nullptr);

    // Quads written so far in this frame's list.
    size_t count() const { return out_.size(); }

  private:
    void Emit(const OverlayQuad& q);

    std::vector<OverlayQuad>& out_;
    Vector2 center_;
    Vector2 size_;
    float rotation_ = 0;
    float pixelScale_ = 1;
    Color multiply_ = Color::white();
    int sortOrder_ = 0;
    // Clip rectangles each quad is written with (one, or the strips around the mask); a zero-area entry
    // means unclipped.
    Rect clips_[4];
    int clipCount_ = 0;
};

}  // namespace engine
