#pragma once
// An axis-aligned 2D rectangle from (x, y) with a width and height (UI layout, screen regions, atlases).
// Width and height are expected to be non-negative; xMin is x and xMax is x + width.

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    static constexpr Rect FromPositionSize(Vector2 position, Vector2 size) {
        return {position.x, position.y, size.x, size.y};
    }

    constexpr float xMin() const { return x; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMin() const { return y; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 position() const { return {x, y}; }

    // Half-open: the min edges are inside, the max edges are not, so tiled rects never share a point.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // True when the interiors overlap (touching edges do not count).
    constexpr bool Overlaps(Rect o) const {
        return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
    }
    // The point inside the rect given in 0..1 coordinates, and the inverse (clamped to 0..1).
    constexpr Vector2 NormalizedToPoint(Vector2 n) const {
        return {Mathf::Lerp(x, x + width, n.x), Mathf::Lerp(y, y + height, n.y)};
    }
    constexpr Vector2 PointToNormalized(Vector2 p) const {
        return {Mathf::InverseLerp(x, x + width, p.x), Mathf::InverseLerp(y, y + height, p.y)};
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
