/*
 * Tests the rectangle, box, ray and plane types, mainly at their borders, where each follows its
 * own rule. Rectangles leave out their max edges, while boxes count touching as contact. Ray
 * queries return a hit flag and write a distance through a reference, measured in world units
 * because rays normalise their direction. The expected values are small enough to work out by
 * hand.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "tests/engine/math/MathAssertions.h"

namespace engine {
namespace {

TEST(RectTest, ContainsIsHalfOpen) {
    // The arguments are corner and size, so this covers x from 10 to 40 and y from 20 to 60.
    // Leaving out the max edges means that a point on the border of two adjoining rectangles
    // belongs to just one.
    const Rect r{10, 20, 30, 40};
    const struct {
        Vector2 point;
        bool inside;
    } cases[] = {
        {{25, 40}, true},         {{10, 20}, true},   // min corner is inside
        {{40, 60}, false},        {{40, 30}, false},  // max edges are outside
        {{39.99f, 59.99f}, true}, {{9.99f, 30}, false}, {{25, 19.99f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
}

TEST(RectTest, OverlapsNeedsSharedInterior) {
    const Rect r{0, 0, 10, 10};
    const struct {
        const char* name;
        Rect other;
        bool overlaps;
    } cases[] = {
        {"partial", {5, 5, 10, 10}, true},     {"inside", {2, 2, 1, 1}, true},
        {"enclosing", {-5, -5, 20, 20}, true}, {"touching edge", {10, 0, 5, 5}, false},
        {"apart", {20, 20, 1, 1}, false},      {"overlapping in x only", {5, 11, 2, 2}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.name;
        // Overlap has to be symmetric, so each pair is asked both ways.
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.name << " (reversed)";
    }
}

TEST(RectTest, AccessorsAndMinMax) {
    // MinMaxRect takes two corners while the braces take a corner and a size, so (1, 2) to (5, 10)
    // becomes width 4 and height 8.
    const Rect r = Rect::MinMaxRect(1, 2, 5, 10);
    EXPECT_EQ(r, (Rect{1, 2, 4, 8}));
    EXPECT_EQ(r.xMax(), 5);
    EXPECT_EQ(r.yMax(), 10);
    EXPECT_EQ(r.center(), (Vector2{3, 6}));
    EXPECT_EQ(r.size(), (Vector2{4, 8}));
    EXPECT_EQ(r.position(), (Vector2{1, 2}));
    // The point is min + fraction * size: 1 + 0.5 * 4 = 3 and 2 + 0.25 * 8 = 4. The next check
    // runs it backwards.
    EXPECT_EQ(r.NormalizedToPoint({0.5f, 0.25f}), (Vector2{3, 4}));
    EXPECT_EQ(r.PointToNormalized({3, 4}), (Vector2{0.5f, 0.25f}));
}

TEST(BoundsTest, ContainsIsInclusive) {
    // The second argument is the half size, so this box runs from (-1, -2, -3) to (1, 2, 3), faces
    // included.
    const Bounds b{{0, 0, 0}, {1, 2, 3}};
    const struct {
        Vector3 point;
        bool inside;
    } cases[] = {
        {{0, 0, 0}, true},      {{1, 2, 3}, true},       {{-1, -2, -3}, true},
        {{1.01f, 0, 0}, false}, {{0, -2.01f, 0}, false}, {{0, 0, 3.5f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b.Contains(c.point), c.inside) << fmt::format("{}", c.point);
    }
}

TEST(BoundsTest, EncapsulateGrowsToFit) {
    Bounds b{{0, 0, 0}, {1, 1, 1}};
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.min(), (Vector3{-1, -1, -1}));
    EXPECT_EQ(b.max(), (Vector3{3, 1, 1}));
    b.Encapsulate(Vector3{0, 0, 0});  // already inside: no change
    EXPECT_EQ(b.max(), (Vector3{3, 1, 1}));
    // A box is merged corner by corner, so only the sides that stick out move: min x drops to -5
    // and max y rises to 4. The size is then 3 + 5 = 8, 4 + 1 = 5 and 1 + 1 = 2.
    b.Encapsulate(Bounds::FromMinMax({-5, 0, 0}, {0, 4, 0}));
    EXPECT_EQ(b.min(), (Vector3{-5, -1, -1}));
    EXPECT_EQ(b.max(), (Vector3{3, 4, 1}));
    EXPECT_EQ(b.size(), (Vector3{8, 5, 2}));
}

TEST(BoundsTest, IntersectsAndDistances) {
    const Bounds b = Bounds::FromCenterSize({0, 0, 0}, {2, 2, 2});
    // The other box starts at x = 1.5 - 0.5 = 1, exactly on this one's face; at 1.6 it starts at
    // 1.1 and leaves a gap.
    EXPECT_TRUE(b.Intersects(Bounds{{1.5f, 0, 0}, {0.5f, 0.5f, 0.5f}}));  // touching faces count
    EXPECT_FALSE(b.Intersects(Bounds{{1.6f, 0, 0}, {0.5f, 0.5f, 0.5f}}));
    // The closest point is the input clamped to the box on each axis, so (3, 3, 0) goes to (1, 1,
    // 0) and the squared distance is 4 + 4 = 8. A point inside is its own closest point.
    const struct {
        Vector3 point;
        Vector3 closest;
        float sqrDistance;
    } cases[] = {
        {{0.5f, 0, 0}, {0.5f, 0, 0}, 0},
        {{3, 0, 0}, {1, 0, 0}, 4},
        {{3, 3, 0}, {1, 1, 0}, 8},
        {{-2, -2, -2}, {-1, -1, -1}, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b.ClosestPoint(c.point), c.closest);
        EXPECT_FLOAT_EQ(b.SqrDistance(c.point), c.sqrDistance);
    }
}

TEST(BoundsTest, IntersectRay) {
    const Bounds b = Bounds::FromCenterSize({0, 0, 10}, {2, 2, 2});
    // The box spans 9 to 11 in z and -1 to 1 in x and y. A ray that starts inside reports 0, not
    // the distance to the exit. The diagonal ray needs 4 units in both x and z to reach the box,
    // which is 4 * sqrt(2) along its length.
    const struct {
        const char* name;
        Ray ray;
        bool hit;
        float distance;
    } cases[] = {
        {"straight ahead", Ray({0, 0, 0}, Vector3::forward()), true, 9},
        {"unnormalised direction", Ray({0, 0, 0}, {0, 0, 5}), true, 9},
        {"from inside", Ray({0, 0, 10}, Vector3::right()), true, 0},
        {"facing away", Ray({0, 0, 0}, Vector3::back()), false, 0},
        {"parallel beside", Ray({5, 0, 0}, Vector3::forward()), false, 0},
        {"diagonal", Ray({-5, 0, 5}, {1, 0, 1}), true, 4 * std::sqrt(2.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float distance = -1;
        ASSERT_EQ(b.IntersectRay(c.ray, distance), c.hit);
        // The distance is compared on a hit alone; this test leaves its value after a miss open.
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
        }
    }
}

TEST(RayTest, DirectionIsNormalised) {
    const Ray ray({1, 2, 3}, {0, 0, 10});
    EXPECT_EQ(ray.direction, Vector3::forward());
    // Two units along the ray is two units in space: z goes from 3 to 5, not to 23.
    EXPECT_EQ(ray.GetPoint(2), (Vector3{1, 2, 5}));
}

TEST(PlaneTest, DistanceSideAndRaycast) {
    // The normal comes first and then a point on the plane; the normal's length of 5 must not
    // scale the distances below.
    const Plane ground(Vector3{0, 5, 0}, Vector3{0, 2, 0});  // y = 2, facing up
    EXPECT_EQ(ground.normal, Vector3::up());
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({7, 5, -3}), 3);
    EXPECT_TRUE(ground.GetSide({0, 3, 0}));
    EXPECT_FALSE(ground.GetSide({0, 1, 0}));
    EXPECT_EQ(ground.ClosestPointOnPlane({4, 9, 4}), (Vector3{4, 2, 4}));
    EXPECT_FLOAT_EQ(ground.flipped().GetDistanceToPoint({0, 5, 0}), -3);

    const struct {
        const char* name;
        Ray ray;
        bool hit;
        float enter;
    } cases[] = {
        {"down onto it", Ray({0, 10, 0}, Vector3::down()), true, 8},
        {"slanted", Ray({0, 3, 0}, {1, -1, 0}), true, std::sqrt(2.0f)},
        {"from below going up", Ray({0, 0, 0}, Vector3::up()), true, 2},
        {"pointing away", Ray({0, 10, 0}, Vector3::up()), false, -8},
        {"parallel", Ray({0, 10, 0}, Vector3::right()), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The odd starting value shows that Raycast writes enter on a miss too: -8 when the plane
        // lies behind the ray, 0 when they are parallel. Callers must go by the return value.
        float enter = 123;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-5f);
    }
}

TEST(PlaneTest, ThroughThreePoints) {
    // The order of the points sets the facing: forward crossed with right gives up here, and
    // swapping the last two points would turn the normal down.
    const Plane p(Vector3{0, 1, 0}, Vector3{0, 1, 1}, Vector3{1, 1, 0});
    EXPECT_EQ(p.normal, Vector3::up());
    EXPECT_NEAR(p.GetDistanceToPoint({5, 1, 5}), 0, 1e-6f);
}

}  // namespace
}  // namespace engine
