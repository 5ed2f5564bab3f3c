/*
 * Pins down small value helpers for masks, directions, rectangles, bounds, vectors, colours and
 * random numbers. Most tests call a pure function and compare with a worked result. The random
 * tests either feed scripted doubles to hit exact thresholds, or seed the engine's global state,
 * draw by hand, seed it again and expect the helper to repeat those draws. The order of draws is
 * thus part of what is fixed here.
 */
#include <array>
#include <climits>
#include <type_traits>

#include <gtest/gtest.h>

#include "Base/Runtime/Extensions/BoundsExtensions.h"
#include "Base/Runtime/Extensions/ColorExtensions.h"
#include "Base/Runtime/Extensions/Direction.h"
#include "Base/Runtime/Extensions/EngineRandomHelper.h"
#include "Base/Runtime/Extensions/LayerMaskExtensions.h"
#include "Base/Runtime/Extensions/RandomGenerator.h"
#include "Base/Runtime/Extensions/RectExtensions.h"
#include "Base/Runtime/Extensions/SystemRandomExtensions.h"
#include "Base/Runtime/Extensions/VectorExtensions.h"
#include "Engine/Core/Random.h"
#include "tests/Support/EngineTest.h"

using namespace Quarn::Base;
using engine::LayerMask;
using engine::Rect;

namespace {

TEST(LayerMaskExtensions, MaskUsesTheLowFiveBitsOfTheIndex) {
    struct Case {
        int index;
        std::int32_t mask;
    };
    // Only index & 31 counts: 32 wraps to 0 and gives 1, 33 gives 2, and -1 becomes 31, the sign
    // bit, which reads as INT_MIN.
    for (const Case& c : {Case{0, 1}, Case{10, 1024}, Case{31, INT_MIN}, Case{32, 1}, Case{33, 2}, Case{-1, INT_MIN}})
        EXPECT_EQ(LayerMaskExtensions::Mask(c.index), LayerMask(c.mask)) << c.index;
}

TEST(LayerMaskExtensions, AnIndexAndAMaskCannotBePassedForEachOther) {
    // These checks run at compile time, so a new implicit conversion between int and LayerMask
    // breaks the build rather than a test run.
    static_assert(std::is_invocable_v<decltype(&LayerMaskExtensions::Mask), int>);
    static_assert(!std::is_invocable_v<decltype(&LayerMaskExtensions::Mask), LayerMask>);
    static_assert(!std::is_convertible_v<int, LayerMask>);
    static_assert(!std::is_convertible_v<LayerMask, int>);
}

TEST(LayerMaskHelper, OutOfRangeIndicesAddNothing) {
    const std::array<int, 4> layers = {0, 5, 40, -1};
    // Layers 0 and 5 give 1 + 32 = 33. 40 and -1 are skipped here, whereas Mask would wrap them to
    // bits 8 and 31.
    EXPECT_EQ(LayerMaskHelper::GetMask(layers), LayerMask(33));
    // The excluding mask is the complement, ~33 = -34.
    EXPECT_EQ(LayerMaskHelper::GetMaskExcluding(layers), LayerMask(-34));
    EXPECT_EQ(LayerMaskHelper::GetMask({}), LayerMask(0));
}

TEST(DirectionHelper, OnlyTheTwoAxisPairsAreOpposite) {
    using D = Direction;
    EXPECT_FALSE(DirectionHelper::IsOpposite(D::Up, D::Up));
    EXPECT_TRUE(DirectionHelper::IsOpposite(D::Right, D::Left));
    EXPECT_TRUE(DirectionHelper::IsOpposite(D::Down, D::Up));
    EXPECT_FALSE(DirectionHelper::IsOpposite(D::Up, D::Left));
}

TEST(RectExtensions, ClampTestsTheMinimumFirst) {
    EXPECT_EQ(RectExtensions::Clamp(Rect{0, 0, 10, 10}, {-5.f, 20.f}), glm::vec2(0.f, 10.f));
    // A negative width puts the minimum x at 10 and the maximum at 0. The value 5 is beyond both,
    // and the minimum is tested first, so 10 wins.
    EXPECT_EQ(RectExtensions::Clamp(Rect{10, 0, -10, 5}, {5.f, 2.f}), glm::vec2(10.f, 2.f));
    // The amount applies to every side, so the corner moves by -1 and each size grows by 2.
    EXPECT_EQ(RectExtensions::Expand(Rect{0, 0, 4, 2}, 1.f), (Rect{-1, -1, 6, 4}));
    EXPECT_EQ(RectExtensions::Translate(Rect{0, 0, 4, 2}, {1.f, -1.f}), (Rect{1, -1, 4, 2}));
}

TEST(BoundsExtensions, RectanglesSeenFromAboveAndFromTheFront) {
    const engine::Bounds bounds{{1.f, 2.f, 3.f}, {0.5f, 1.f, 2.f}};
    // Bounds hold a centre and half sizes. Along z, 3 - 2 = 1 is the start and 2 * 2 = 4 the
    // length; z takes the place of the rectangle's y.
    EXPECT_EQ(BoundsExtensions::RectXZ(bounds), (Rect{0.5f, 1.f, 1.f, 4.f}));
    EXPECT_EQ(BoundsExtensions::RectXY(bounds), (Rect{0.5f, 1.f, 1.f, 2.f}));
}

TEST(VectorExtensions, ComponentsAndPlanes) {
    EXPECT_EQ(VectorExtensions::Vector3XZ({2.f, 3.f}, 0.f), glm::vec3(2.f, 0.f, 3.f));
    EXPECT_EQ(VectorExtensions::Vector2XZ({1.f, 2.f, 3.f}), glm::vec2(1.f, 3.f));
    // z = 12 is ignored; including it would give 13.
    EXPECT_EQ(VectorExtensions::MagnitudeXY({3.f, 4.f, 12.f}), 5.f);
    EXPECT_EQ(VectorExtensions::WithY(glm::vec3(1.f, 2.f, 3.f), 0.f), glm::vec3(1.f, 0.f, 3.f));
    EXPECT_EQ(VectorExtensions::WithZ(glm::vec3(1.f, 2.f, 3.f), 9.f), glm::vec3(1.f, 2.f, 9.f));
    EXPECT_EQ(VectorExtensions::WithX(glm::vec2(1.f, 2.f), 5.f), glm::vec2(5.f, 2.f));
}

TEST(ColorExtensions, WithAlphaFromANumberOrAColour) {
    const engine::Color red{1.f, 0.f, 0.f, 1.f};
    EXPECT_EQ(ColorExtensions::WithAlpha(red, 0.25f), (engine::Color{1.f, 0.f, 0.f, 0.25f}));
    EXPECT_EQ(ColorExtensions::WithAlpha(red, engine::Color{0.f, 1.f, 0.f, 0.5f}), (engine::Color{1.f, 0.f, 0.f, 0.5f}));
}

// A generator whose next doubles are given.
struct ScriptedDoubles {
    std::vector<double> values;
    std::size_t next = 0;
    // at() throws once the script runs out, so a helper that draws more often than expected fails
    // the test.
    double NextDouble() { return values.at(next++); }
};

TEST(SystemRandomExtensions, ThresholdsAtOneHalf) {
    // One value per call below. Exactly 0.5 falls on the positive or true side, and 0.4999 on the
    // other.
    ScriptedDoubles r{{0.5, 0.5, 0.5, 0.4999, 1.0 - 1e-12, 0.25}};
    EXPECT_EQ(SystemRandomExtensions::NextSign(r), 1.f);
    EXPECT_EQ(SystemRandomExtensions::NextSignAsInt(r), 1);
    EXPECT_TRUE(SystemRandomExtensions::NextBool(r));
    EXPECT_FALSE(SystemRandomExtensions::NextBool(r));
    EXPECT_EQ(SystemRandomExtensions::NextFloat(r), 1.f) << "close enough to 1 rounds to 1";
    // 0.25 of the way from 2 to 6 is 3.
    EXPECT_EQ(SystemRandomExtensions::NextFloat(r, 2.f, 6.f), 3.f);
}

TEST(SystemRandomExtensions, TheGeneratorObjectStaysInItsRanges) {
    Runtime::Extensions::RandomGenerator generator(1);
    for (int i = 0; i < 1000; ++i) {
        const double d = generator.NextDouble();
        EXPECT_TRUE(d >= 0.0 && d < 1.0);
        EXPECT_GE(generator.Next(), 0);
        const int n = generator.Next(-3, 4);
        EXPECT_TRUE(n >= -3 && n < 4);
    }
    // An empty range returns its lower end, although the upper end is otherwise exclusive.
    EXPECT_EQ(generator.Next(5, 5), 5);
}

class EngineRandomHelperTest : public testing_support::EngineTest {};

TEST_F(EngineRandomHelperTest, SignedRangeDrawsTheSignFirstThenTheRange) {
    engine::Random::InitState(4);
    // Same test as the helper's sign: the first draw, less one half, counts as positive from 0
    // upwards.
    const bool positive = engine::Random::Value() - 0.5f >= 0.f;
    const float range = engine::Random::Range(2.f, 3.f);
    engine::Random::InitState(4);
    EXPECT_EQ(EngineRandomHelper::SignedRange(2.f, 3.f), positive ? range : -range);
}

TEST_F(EngineRandomHelperTest, RangeDrawsXThenYThenZ) {
    engine::Random::InitState(8);
    // Declarators in one declaration are evaluated left to right, so the draw order is fixed; as
    // arguments of one call it would be unspecified. The ranges do not overlap, so a swapped axis
    // would show.
    const float x = engine::Random::Range(0.f, 1.f), y = engine::Random::Range(10.f, 11.f), z = engine::Random::Range(20.f, 21.f);
    engine::Random::InitState(8);
    EXPECT_EQ(EngineRandomHelper::Range({0.f, 10.f, 20.f}, {1.f, 11.f, 21.f}), glm::vec3(x, y, z));
    for (int i = 0; i < 50; ++i) {
        const float sign = EngineRandomHelper::Sign();
        EXPECT_TRUE(sign == 1.f || sign == -1.f);
        const int signInt = EngineRandomHelper::SignAsInt();
        EXPECT_TRUE(signInt == 1 || signInt == -1);
    }
}

}  // namespace
