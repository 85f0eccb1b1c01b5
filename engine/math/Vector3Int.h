/*
 * Provides component-wise integer arithmetic for grid coordinates, with conversions to and from
 * the float Vector3. Floats enter through one of three rounding functions, and the choice decides
 * which cell a position between two integers belongs to. Equality is exact here, unlike the
 * tolerant comparison of Vector3.
 */
#pragma once
// A 3D vector of ints: voxel and grid cells, chunk coordinates.

#include <cassert>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    // Floats hold every integer exactly up to 16777216; beyond that, neighbouring cells can
    // convert to the same value, as 16777217 does.
    constexpr Vector3 ToVector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Flooring keeps cells equally wide across zero: -0.5 falls in cell -1, where a cast would put
    // it in cell 0 together with 0.5.
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    // Halves go to the even neighbour.
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    // The sum is formed in int, so it must stay within 2147483647; a single component may reach
    // 46340 at most. magnitude and Distance share this limit, the latter for the differences.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }

    constexpr int& operator[](int i) {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }
    constexpr int operator[](int i) const {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }

    static float Distance(Vector3Int a, Vector3Int b) {
        return Vector3Int{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude();
    }
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Changes this vector in place, each axis on its own: (5, -2, 3) clamped between zero and (4,
    // 4, 4) becomes (4, 0, 3).
    constexpr void Clamp(Vector3Int min, Vector3Int max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
        z = Mathf::Clamp(z, min.z, max.z);
    }

    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Int& operator+=(Vector3Int o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3Int& operator-=(Vector3Int o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3Int& operator*=(int s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // The defaulted comparison checks x, y and z exactly and also supplies operator!=.
    constexpr bool operator==(const Vector3Int&) const = default;
};

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3Int operator*(Vector3Int v, int s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3Int operator*(int s, Vector3Int v) {
    return {v.x * s, v.y * s, v.z * s};
}
// Integer division, truncating towards zero.
constexpr Vector3Int operator/(Vector3Int v, int s) {
    // -1 / 16 and 1 / 16 both give 0, so cells on either side of zero share a quotient. s must not
    // be zero.
    return {v.x / s, v.y / s, v.z / s};
}

}  // namespace engine
