/*
 * Checks the text that fmt produces for the maths types, including format specs, which are applied
 * to each component rather than to the finished text.
 */
#include <gtest/gtest.h>

#include "engine/math/MathFormat.h"

namespace engine {
namespace {

// With "{:>3}" every number is padded to width 3 on its own, so 1 becomes "  1" while the brackets
// and commas stay put. The identity quaternion shows that w is printed last.
TEST(MathFormatTest, FormatsEveryType) {
    const struct {
        std::string actual;
        const char* expected;
    } cases[] = {
        {fmt::format("{}", Vector2{1, 2.5f}), "(1, 2.5)"},
        {fmt::format("{}", Vector3{1, -2, 3}), "(1, -2, 3)"},
        {fmt::format("{:.2f}", Vector3{0.1f, 1, 0}), "(0.10, 1.00, 0.00)"},
        {fmt::format("{}", Vector4{1, 2, 3, 4}), "(1, 2, 3, 4)"},
        {fmt::format("{}", Quaternion::identity()), "(0, 0, 0, 1)"},
        {fmt::format("{:.1f}", Color::red()), "RGBA(1.0, 0.0, 0.0, 1.0)"},
        {fmt::format("{}", Rect{1, 2, 3, 4}), "Rect(1, 2, 3, 4)"},
        {fmt::format("{}", Bounds{{0, 1, 2}, {1, 1, 1}}), "Center(0, 1, 2) Extents(1, 1, 1)"},
        {fmt::format("{}", Vector2Int{3, -4}), "(3, -4)"},
        {fmt::format("{:>3}", Vector3Int{1, 2, 3}), "(  1,   2,   3)"},
        {fmt::format("a {} b", Vector2::one()), "a (1, 1) b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

}  // namespace
}  // namespace engine
