/*
 * Tests ranges, snapping to steps, angles, stacked positions, transform snapshots and boxes
 * against hand-worked numbers. Most cases are plain value checks; only random range values and
 * transform snapshots use the engine fixture. Particular weight lies on the edges: empty and
 * zero-width ranges, ties in rounding, and results too large for an int.
 */
#include <array>
#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Base/Runtime/Math/Box.h"
#include "Base/Runtime/Math/MinMax.h"
#include "Base/Runtime/Math/MiscMath.h"
#include "Base/Runtime/Math/Prs.h"
#include "Base/Runtime/Math/StackCalc.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"
#include "tests/Support/EngineTest.h"

using namespace Quarn::Base::Runtime::Math;

namespace {

constexpr float kFloatMax = std::numeric_limits<float>::max();

TEST(MinMax, ConstructionOrdersTheEnds) {
    const MinMax swapped(5.f, 2.f);
    EXPECT_EQ(swapped.min, 2.f);
    EXPECT_EQ(swapped.max, 5.f);
    const std::array<float, 3> values = {4.f, -1.f, 7.f};
    const MinMax fromValues(values);
    EXPECT_EQ(fromValues.min, -1.f);
    EXPECT_EQ(fromValues.max, 7.f);
}

TEST(MinMax, NoValuesGiveTheInvertedRangeThatContainsNothing) {
    const MinMax empty{std::span<const float>{}};
    // The ends stay inverted here, although the two-float constructor orders its arguments. No
    // number can be at least the largest float and at most its negative, so Contains is false
    // throughout.
    EXPECT_EQ(empty.min, kFloatMax);
    EXPECT_EQ(empty.max, -kFloatMax);
    for (float v : {0.f, kFloatMax, -kFloatMax}) EXPECT_FALSE(empty.Contains(v));
}

TEST(MinMax, OffsetAndExpandChangeTheRangeInPlace) {
    MinMax range(0.f, 10.f);
    // The amount is the total growth, half of it at each end: 0..10 becomes -1..11. The call
    // changes the range itself and also returns the result.
    const MinMax expanded = range.Expand(2.f);
    EXPECT_EQ(range.min, -1.f);
    EXPECT_EQ(range.max, 11.f);
    EXPECT_EQ(expanded.max, 11.f);
    MinMax other(0.f, 10.f);
    other.Offset(-1.f);
    EXPECT_EQ(other.min, -1.f);
    EXPECT_EQ(other.max, 9.f);
}

TEST(MinMax, QueriesOnTheRange) {
    const MinMax range(0.f, 10.f);
    EXPECT_TRUE(range.Contains(0.f));
    EXPECT_TRUE(range.Contains(10.f));
    EXPECT_FALSE(range.Contains(10.5f));
    EXPECT_EQ(range.InverseLerp(15.f), 1.f);
    EXPECT_EQ(range.InverseLerp(-5.f), 0.f);
    EXPECT_EQ(range.InverseLerp(2.5f), 0.25f);
    // A range without width has no position to report; 0 is returned instead of a division by
    // zero.
    EXPECT_EQ(MinMax(2.f, 2.f).InverseLerp(100.f), 0.f);
    // 1.5 times the width of 10 gives 15, so the factor is not limited to 0..1 as InverseLerp's
    // result is.
    EXPECT_EQ(range.GetScaledValue(1.5f), 15.f);
    EXPECT_EQ(range.Clamp(-3.f), 0.f);
    EXPECT_EQ(range.Clamp(12.f), 10.f);
    EXPECT_EQ(MinMax(0.5f, 10.f).ToString(), "0.5 - 10");
}

class MinMaxRandom : public testing_support::EngineTest {};

TEST_F(MinMaxRandom, RandomValuesStayWithinBothEnds) {
    const MinMax range(-2.f, 3.f);
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(range.Contains(range.GetRandomValue()));
}

TEST(MiscMath, RoundingSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float f, step, expected;
    };
    // The quotient is rounded, then multiplied by the step: 7 / 5 = 1.4 gives 1 and 5, 8 / 5 = 1.6
    // gives 2 and 10. Ties go to even, so 2.5 becomes 2 but 3.5 becomes 4.
    for (const Case& c : {Case{2.5f, 1.f, 2.f}, Case{3.5f, 1.f, 4.f}, Case{-2.5f, 1.f, -2.f}, Case{7.f, 5.f, 5.f}, Case{8.f, 5.f, 10.f}})
        EXPECT_EQ(MiscMath::RoundTo(c.f, c.step), c.expected) << c.f << " to " << c.step;
    EXPECT_EQ(MiscMath::RoundToInt(25.f, 10), 20);
    EXPECT_EQ(MiscMath::RoundToInt(35.f, 10), 40);
}

TEST(MiscMath, FloorsAndCeilings) {
    // Floor goes towards negative infinity, not towards zero: -0.2 becomes -1 step, hence -5.
    EXPECT_EQ(MiscMath::FloorTo(-1.f, 5.f), -5.f);
    EXPECT_EQ(MiscMath::CeilTo(1.f, 5.f), 5.f);
    EXPECT_EQ(MiscMath::FloorToInt(-1.f, 5), -5);
    EXPECT_EQ(MiscMath::CeilToInt(1.f, 5), 5);
    EXPECT_EQ(MiscMath::FloorToInt(14.f, 5), 10);
}

TEST(MiscMath, IntegerSnapsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(MiscMath::RoundToInt(1e20f, 1), INT_MAX);
    EXPECT_EQ(MiscMath::FloorToInt(-1e20f, 1), INT_MIN);
    // The quotient 3e8 still fits in an int, but multiplying it by 10 again does not.
    EXPECT_EQ(MiscMath::CeilToInt(3e9f, 10), INT_MAX) << "the product saturates too";
    EXPECT_EQ(MiscMath::RoundToInt(std::nanf(""), 3), 0);
    EXPECT_EQ(MiscMath::RoundToInt(5.f, 0), 0) << "a zero step gives 0";
}

TEST(MiscMath, ShortAnglesOnlyFoldAbove180) {
    EXPECT_EQ(MiscMath::GetShortAngle(270.f), -90.f);
    EXPECT_EQ(MiscMath::GetShortAngle(180.f), 180.f);
    // Negative angles pass through unchanged, even though -270 is the same turn as 90.
    EXPECT_EQ(MiscMath::GetShortAngle(-270.f), -270.f);
}

TEST(MiscMath, LookRotation2DTurnsTheUpAxis) {
    const glm::quat up = MiscMath::LookRotation2D({0.f, 1.f});
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(up, engine::Identity())), 1.f, 1e-5f);
    const glm::quat right = MiscMath::LookRotation2D({1.f, 0.f});
    const glm::vec3 turnedUp = right * engine::kUp;
    EXPECT_NEAR(glm::distance(turnedUp, glm::vec3(1.f, 0.f, 0.f)), 0.f, 1e-5f);
    // The turn is about the forward axis, which must therefore stay where it is.
    EXPECT_NEAR(glm::distance(right * engine::kForward, engine::kForward), 0.f, 1e-5f);
}

TEST(StackCalc, TheWorkedExample) {
    const StackCalc calc(glm::ivec3(3, -1, 2), glm::vec3(1.f, 2.f, 1.f));
    // Index 0 sits in a 3 by 2 layer centred on x and z, with y at half the cell height of 2.
    // Indices fill x first, then z, so 3 starts the second row, and 6 starts the next layer at y =
    // 1 + 2 = 3.
    EXPECT_EQ(calc.GetPosition(0), glm::vec3(-1.f, 1.f, 0.5f));
    EXPECT_EQ(calc.GetPosition(2), glm::vec3(1.f, 1.f, 0.5f));
    EXPECT_EQ(calc.GetPosition(3), glm::vec3(-1.f, 1.f, -0.5f));
    EXPECT_EQ(calc.GetPosition(6), glm::vec3(-1.f, 3.f, 0.5f));
    const StackCalc rowsAndColumns(3, 2, glm::vec3(1.f, 2.f, 1.f));
    EXPECT_EQ(rowsAndColumns.layout, glm::ivec3(3, -1, 2));
}

TEST(StackCalc, AZeroCountLaysOutOneColumn) {
    const StackCalc calc(glm::ivec3(0, -1, 0), glm::vec3(1.f));
    // Zero counts act as one, so each further index only moves up by a cell: index 2 lies at 0.5 +
    // 2 = 2.5.
    EXPECT_EQ(calc.GetPosition(0), glm::vec3(0.f, 0.5f, 0.f));
    EXPECT_EQ(calc.GetPosition(2), glm::vec3(0.f, 2.5f, 0.f));
}

class PrsTest : public testing_support::EngineTest {};

TEST_F(PrsTest, SelfReadsLocalValuesUnderAScaledParent) {
    engine::SceneObject* parent = engine::SceneObject::Create("parent");
    parent->transform().SetLocalScale(glm::vec3(2.f));
    engine::SceneObject* child = engine::SceneObject::Create("child", parent);
    child->transform().SetLocalPosition({1.f, 0.f, 0.f});
    child->transform().SetLocalScale(glm::vec3(3.f));
    // Self must ignore the parent's scale of 2. The default reads world values instead, where
    // scale is 2 * 3 = 6 and x is 2 * 1 = 2.
    const Prs local(child->transform(), engine::Space::Self);
    EXPECT_EQ(local.position, glm::vec3(1.f, 0.f, 0.f));
    EXPECT_EQ(local.scale, glm::vec3(3.f));
    const Prs world(child->transform());
    EXPECT_EQ(world.scale, glm::vec3(6.f));
    EXPECT_NEAR(world.position.x, 2.f, 1e-5f);
}

TEST(Box, WithoutAnOrientationItIsAxisAligned) {
    const Box box({1.f, 2.f, 3.f}, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(box.rotation, engine::Identity());
    EXPECT_EQ(box.center, glm::vec3(1.f, 2.f, 3.f));
}

}  // namespace
