/*
 * Does integer vector arithmetic component by component and converts to and from the float
 * Vector2. The struct declares no constructors, so it is an aggregate and results are built with
 * braces as {x, y}. Lengths start from sqrMagnitude, which stays in int; magnitude and Distance go
 * to float only for the square root.
 */
#pragma once
// A 2D vector of ints: grid cells, pixel sizes and positions, tile coordinates.

#include <cassert>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // A float holds whole numbers exactly up to 16777216; larger coordinates may be rounded.
    constexpr Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    // Halves go to the even neighbour.
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    // The sum must fit in an int, and magnitude and Distance share that limit. With 32 bits,
    // (30000, 30000) gives 1800000000, which still fits below 2147483647.
    constexpr int sqrMagnitude() const { return x * x + y * y; }

    constexpr int& operator[](int i) {
        // When NDEBUG removes the assert, an index other than 0 selects y.
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }
    constexpr int operator[](int i) const {
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }

    static float Distance(Vector2Int a, Vector2Int b) { return Vector2Int{a.x - b.x, a.y - b.y}.magnitude(); }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Changes this vector in place, one axis at a time, whereas Min and Max return a new one.
    constexpr void Clamp(Vector2Int min, Vector2Int max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }

    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int& operator+=(Vector2Int o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2Int& operator-=(Vector2Int o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2Int& operator*=(int s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison of x and y, unlike the tolerance used by Vector2.
    constexpr bool operator==(const Vector2Int&) const = default;
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2Int operator*(Vector2Int v, int s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2Int operator*(int s, Vector2Int v) {
    return {v.x * s, v.y * s};
}
// Integer division, truncating towards zero.
constexpr Vector2Int operator/(Vector2Int v, int s) {
    // (-3, 3) / 2 gives (-1, 1), so cells on both sides of zero collapse into cell 0. s must not
    // be 0.
    return {v.x / s, v.y / s};
}

}  // namespace engine
