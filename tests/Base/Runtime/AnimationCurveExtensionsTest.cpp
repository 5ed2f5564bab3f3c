/*
 * Checks the slopes, areas and time spans computed from curves against values known by hand, with
 * tolerances for single-precision sampling. A curve without keys is the recurring edge case: calls
 * that look up its first or last key time throw, while those that only evaluate it get 0.
 */
#include <cmath>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/AnimationCurveExtensions.h"

using engine::AnimationCurve;

namespace {

// Rises from 0 to 2 over one unit of time, so its slope is 2 everywhere and its area 1 * 2 / 2 =
// 1.
const AnimationCurve kLine = AnimationCurve::Linear(0.f, 0.f, 1.f, 2.f);

TEST(AnimationCurveExtensions, DifferentiateSamplesAroundXAndClampsToTheKeys) {
    EXPECT_NEAR(AnimationCurveExtensions::Differentiate(kLine, 0.5f), 2.f, 0.15f);  // single precision
    EXPECT_NEAR(AnimationCurveExtensions::Differentiate(kLine, 0.f), 2.f, 0.15f);  // one-sided
    // Equal limits put both samples on 0.5, so the slope is 0 / 0.
    EXPECT_TRUE(std::isnan(AnimationCurveExtensions::Differentiate(kLine, 0.5f, 0.5f, 0.5f)));
    // Floats near 40 are about 0.000004 apart, so the sampling step is lost in rounding and both
    // samples fall on 40: again 0 / 0.
    EXPECT_TRUE(std::isnan(AnimationCurveExtensions::Differentiate(kLine, 40.f, 0.f, 100.f)));
}

TEST(AnimationCurveExtensions, PointSlopesSampleTheUnitRangeLazily) {
    std::vector<float> slopes;
    for (const float s : AnimationCurveExtensions::GetPointSlopes(kLine, 4)) slopes.push_back(s);
    ASSERT_EQ(slopes.size(), 4u);
    for (const float s : slopes) EXPECT_NEAR(s, 2.f, 0.15f);
    const AnimationCurve empty;
    EXPECT_EQ(AnimationCurveExtensions::GetPointSlopes(empty, 0).begin(), AnimationCurveExtensions::GetPointSlopes(empty, 0).end());
    const auto lazy = AnimationCurveExtensions::GetPointSlopes(empty, 3);  // fails only when read
    EXPECT_THROW(*lazy.begin(), std::out_of_range);
}

TEST(AnimationCurveExtensions, TheDerivativeOfAConstantCurveKeepsItsEnds) {
    const AnimationCurve constant({{0.f, 3.f}, {1.f, 3.f}});
    const AnimationCurve d = AnimationCurveExtensions::Derivative(constant);
    ASSERT_EQ(d.length(), 2);
    EXPECT_FLOAT_EQ(d.key(0).time, 0.f);
    // The last sample lies one step of 0.01 before the end of the curve, not on it.
    EXPECT_FLOAT_EQ(d.key(1).time, 0.99f);
    EXPECT_FLOAT_EQ(d.key(0).value, 0.f);
    // A third argument of 0 keeps all 10 samples, whereas the default call above reduced a flat
    // result to its two ends.
    EXPECT_EQ(AnimationCurveExtensions::Derivative(constant, 10, 0.f).length(), 10);
}

TEST(AnimationCurveExtensions, IntegrateUsesTrapezoids) {
    EXPECT_NEAR(AnimationCurveExtensions::Integrate(kLine), 1.f, 1e-5f);
    // One trapezoid: the values 0 and 1 at its sides average 0.5, times the width 0.5 gives 0.25.
    EXPECT_NEAR(AnimationCurveExtensions::Integrate(kLine, 0.f, 0.5f, 1), 0.25f, 1e-6f);
    EXPECT_FALSE(std::isfinite(AnimationCurveExtensions::Integrate(kLine, 0.f, 1.f, 0)));
}

TEST(AnimationCurveExtensions, TimeSpansAndTheirErrorsOnACurveWithoutKeys) {
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::GetDuration(AnimationCurve({{2.f, 1.f}})), 0.f);
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::GetMinTime(kLine), 0.f);
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::GetMaxTime(kLine), 1.f);
    const AnimationCurve empty;
    EXPECT_THROW(AnimationCurveExtensions::GetDuration(empty), std::out_of_range);
    EXPECT_THROW(AnimationCurveExtensions::Differentiate(empty, 0.5f), std::out_of_range);
    EXPECT_THROW(AnimationCurveExtensions::Derivative(empty), std::out_of_range);
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::Integrate(empty), 0.f);
    // Given limits replace the lookup of key times that made the call above throw.
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::Differentiate(empty, 0.5f, 0.f, 1.f), 0.f);
}

}  // namespace
