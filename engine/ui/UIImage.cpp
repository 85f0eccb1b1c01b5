/*
 * Works out which rectangles of an image to draw and hands them to UIQuadWriter, in pixels of the
 * element's own box. UIImage::PopulateQuads first settles the box, then cuts it by the fill; an
 * unfilled or completely filled image takes a single quad. Every cut applies the same fractions to
 * the box and to its uv, so a partial fill crops the picture instead of squeezing it. Only the
 * radial fill needs many quads, built column by column from two rays.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAsset.h"
#include "engine/ui/UIQuadWriter.h"

namespace engine {

ENGINE_DEFINE_ENUM(ImageType, "ImageType", {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}})
ENGINE_DEFINE_ENUM(FillMethod, "FillMethod", {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}})

ENGINE_REGISTER(UIImage, "Image") {
    r.Field("sprite", &UIImage::sprite);
    r.Field("imageType", &UIImage::type);  // "type" names the component itself in content
    r.Field("fillMethod", &UIImage::fillMethod);
    r.Field("fillAmount", &UIImage::fillAmount);
    r.Field("fillOrigin", &UIImage::fillOrigin);
    r.Field("fillClockwise", &UIImage::fillClockwise);
    r.Field("preserveAspect", &UIImage::preserveAspect);
    r.Handler("SetFillAmount", &UIImage::SetFillAmount);
}

ENGINE_REGISTER(RawImage, "RawImage") {
    r.Field("texture", &RawImage::texture);
    r.Field("uvRect", &RawImage::uvRect);
}

namespace {

constexpr float kDegrees = 57.29578f;

// Takes the part of r between two corners given as fractions of its size, with 0, 0 at r.x, r.y.
Rect Sub(const Rect& r, float x0, float y0, float x1, float y1) {
    return Rect::MinMaxRect(r.x + r.width * x0, r.y + r.height * y0, r.x + r.width * x1, r.y + r.height * y1);
}

// Whether the direction at `angle` degrees lies within the swept part.
bool Swept(float angle, float start, float sweep, bool clockwise) {
    // The distance travelled from start in the direction of the sweep, wrapped into one turn.
    // Clockwise from 90 with a sweep of 90, angle 45 gives 45 and is inside; angle 135 gives -45,
    // wraps to 315 and is outside.
    float offset = clockwise ? start - angle : angle - start;
    offset = std::fmod(offset, 360.0f);
    if (offset < 0) offset += 360.0f;
    return offset <= sweep;
}

// The part of a ray from the centre that crosses the vertical line at `nx`, as a height in -1..1.
bool CrossesColumn(float angleDeg, float nx, float& y) {
    float c = std::cos(angleDeg / kDegrees), s = std::sin(angleDeg / kDegrees);
    // A vertical ray, or one pointing to the other side of the centre, does not meet this column;
    // the first test also keeps the division below away from zero.
    if (std::fabs(c) < 1e-6f || c * nx <= 0) return false;
    y = nx * s / c;
    return y > -1 && y < 1;
}

// A clock-hand fill in columns: along each column the swept part is at most two runs, split where the
// start and end rays cross it. Computed in the unit square, so a wide image sweeps like a stretched one.
void FillRadial(UIQuadWriter& out, Rect local, Rect uv, Color color, const Texture2D* tex, float amount,
                int origin, bool clockwise) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = amount * 360.0f;
    float end = clockwise ? start - sweep : start + sweep;
    // About one column per screen pixel.
    int columns = std::clamp(int(std::ceil(local.width)), 2, 512);
    // Three columns would put the middle one at nx 0, where CrossesColumn rejects both rays, so 3
    // becomes 4. The upper limit of 512 is even and is not exceeded.
    columns += columns % 2;  // no column centre on the vertical axis
    for (int i = 0; i < columns; ++i) {
        float fx0 = float(i) / float(columns), fx1 = float(i + 1) / float(columns);
        float nx = (fx0 + fx1) - 1.0f;  // centre of the column in -1..1
        // Holds the column's bottom and top edges plus at most one crossing per ray, so four
        // entries are enough.
        float cuts[4] = {-1, 1, 1, 1};
        int n = 1;
        float y;
        if (CrossesColumn(start, nx, y)) cuts[n++] = y;
        if (CrossesColumn(end, nx, y)) cuts[n++] = y;
        cuts[n++] = 1;
        std::sort(cuts, cuts + n);
        float runStart = 0;
        bool inRun = false;
        for (int k = 0; k + 1 < n; ++k) {
            float a = cuts[k], b = cuts[k + 1];
            if (b - a <= 1e-6f) continue;
            // No ray crosses between two neighbouring cuts, so the midpoint answers for the whole
            // segment.
            bool filled = Swept(std::atan2((a + b) * 0.5f, nx) * kDegrees, start, sweep, clockwise);
            if (filled && !inRun) runStart = a;
            if (!filled && inRun) {
                // A run ends where the first unfilled segment begins; heights go from -1..1 to the
                // 0..1 that Sub expects, so -0.5 becomes 0.25.
                float y0 = (runStart + 1) * 0.5f, y1 = (a + 1) * 0.5f;
                out.Add(Sub(local, fx0, y0, fx1, y1), Sub(uv, fx0, y0, fx1, y1), color, tex);
            }
            inRun = filled;
        }
        // A run that reaches the top edge has no unfilled segment after it to close it.
        if (inRun) {
            float y0 = (runStart + 1) * 0.5f;
            out.Add(Sub(local, fx0, y0, fx1, 1), Sub(uv, fx0, y0, fx1, 1), color, tex);
        }
    }
}

}  // namespace

void UIImage::SetSprite(Sprite* s) {
    sprite = s;
}

float UIImage::preferredSize(int axis) const {
    Sprite* s = sprite.get();
    if (!s) return 0;
    float ppu = s->pixelsPerUnit() > 0 ? s->pixelsPerUnit() : 100.0f;
    // At 100 pixels per unit this is the sprite's pixel size; at 200, a sprite 64 pixels wide asks
    // for 32.
    return s->rect().size()[axis] * 100.0f / ppu;
}

void UIImage::PopulateQuads(UIQuadWriter& out) const {
    Sprite* s = sprite.get();
    const Texture2D* tex = s ? s->texture().get() : nullptr;
    Rect uv = s ? s->uv() : Rect{0, 0, 1, 1};
    Vector2 size = out.size();
    Rect local{0, 0, size.x, size.y};
    if (preserveAspect && s && s->rect().width > 0 && s->rect().height > 0) {
        float aspect = s->rect().width / s->rect().height;
        // A box wider in proportion than the sprite keeps its full height and is centred across: a
        // square sprite in a 200 by 100 box gets width 100 at x 50. Otherwise the width is kept
        // and the height shrinks.
        if (size.x / size.y > aspect) {
            float w = size.y * aspect;
            local = {(size.x - w) * 0.5f, 0, w, size.y};
        } else {
            float h = size.x / aspect;
            local = {0, (size.y - h) * 0.5f, size.x, h};
        }
    }
    if (type != ImageType::Filled) {
        out.Add(local, uv, color, tex);
        return;
    }
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    // Besides saving quads, this keeps a full circle away from FillRadial, where the start and end
    // rays would coincide.
    if (f >= 1) {
        out.Add(local, uv, color, tex);
        return;
    }
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            // Origin 1 anchors the cut at the far edge: an amount of 0.25 covers 0.75 to 1.
            float x0 = fillOrigin == 1 ? 1 - f : 0;
            out.Add(Sub(local, x0, 0, x0 + f, 1), Sub(uv, x0, 0, x0 + f, 1), color, tex);
            break;
        }
        case FillMethod::Vertical: {
            float y0 = fillOrigin == 1 ? 1 - f : 0;
            out.Add(Sub(local, 0, y0, 1, y0 + f), Sub(uv, 0, y0, 1, y0 + f), color, tex);
            break;
        }
        case FillMethod::Radial360:
            FillRadial(out, local, uv, color, tex, f, fillOrigin, fillClockwise);
            break;
    }
}

void RawImage::PopulateQuads(UIQuadWriter& out) const {
    const Texture2D* tex = codeTexture.get();
    if (!tex)
        if (TextureAsset* asset = texture.get()) tex = asset->texture().get();
    // With neither texture available tex is still null, which draws a plain rectangle in color.
    out.Add({0, 0, out.size().x, out.size().y}, uvRect, color, tex);
}

}  // namespace engine
