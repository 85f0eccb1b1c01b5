/*
 * Plugs into GoogleTest's EXPECT_PRED_FORMAT3, which passes the source text of the three arguments
 * followed by their values, so a failure shows both the expressions and what they evaluated to.
 */
#pragma once
// Tolerance comparisons for the maths tests, printing the values on failure.

#include <gtest/gtest.h>

#include "engine/math/MathFormat.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::testing {

// Measures straight-line distance, not each axis: an offset of (3, 4, 0) counts as 5. A NaN
// component fails, since no comparison with NaN is true.
inline ::testing::AssertionResult VectorsNear(const char* ae, const char* be, const char*, Vector3 a,
                                              Vector3 b, float tolerance) {
    if (Vector3::Distance(a, b) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ae << " = " << fmt::format("{}", a) << " but " << be << " = "
                                         << fmt::format("{}", b) << " (tolerance " << tolerance << ")";
}

// Same rotation within tolerance degrees, whichever sign the quaternions carry.
inline ::testing::AssertionResult RotationsNear(const char* ae, const char* be, const char*, Quaternion a,
                                                Quaternion b, float toleranceDegrees) {
    if (Quaternion::Angle(a, b) <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << ae << " = " << fmt::format("{}", a) << " but " << be << " = " << fmt::format("{}", b) << " ("
           << Quaternion::Angle(a, b) << " degrees apart)";
}

}  // namespace engine::testing

// Within namespace engine a plain `testing::` can resolve to engine::testing, hence the leading ::
// on GoogleTest's own names above. A failed check lets the test carry on.
#define EXPECT_VEC_NEAR(a, b, tol) EXPECT_PRED_FORMAT3(::engine::testing::VectorsNear, a, b, tol)
#define EXPECT_ROT_NEAR(a, b, tol) EXPECT_PRED_FORMAT3(::engine::testing::RotationsNear, a, b, tol)
