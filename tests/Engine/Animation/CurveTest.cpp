/*
 * Checks curve evaluation, tangent smoothing, line simplification and colour gradients against
 * values that can be worked out by hand. Each test builds its own small curve, point list or
 * gradient, so no state passes from one test to the next. Within a test the order can matter: keys
 * are added one after another, and the same curve is smoothed again for each case.
 */
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Gradient.h"
#include "Engine/Animation/LineSimplify.h"

using namespace engine;

namespace {

TEST(AnimationCurve, HermiteEvaluationFollowsValuesAndTangentsAndHoldsOutsideTheKeys) {
    const AnimationCurve line = AnimationCurve::Linear(0.f, 0.f, 1.f, 2.f);
    EXPECT_NEAR(line.Evaluate(0.25f), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.f), 0.f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.f), 2.f);
    // Flat tangents give the smooth-step shape.
    const AnimationCurve smooth({{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});
    // Between flat keys at 0 and 1 the Hermite form is 3t² - 2t³, so t = 0.25 gives 0.1875 -
    // 0.03125 = 0.15625.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // An infinite tangent holds the left value.
    const AnimationCurve step({{0.f, 1.f, 0.f, std::numeric_limits<float>::infinity()}, {1.f, 5.f, 0.f, 0.f}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1.f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.f);
    EXPECT_FLOAT_EQ(line.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.f);
}

TEST(AnimationCurve, KeysStaySortedAndAMissingKeyIsAClearError) {
    AnimationCurve curve;
    EXPECT_THROW(curve.front(), std::out_of_range);
    EXPECT_THROW(curve.back(), std::out_of_range);
    try {
        curve.key(0);
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "The animation curve has no key at index 0 (it has 0)");
    }
    // AddKey returns the index at which the key landed. The key at time 0 goes in front of the one
    // at time 1, and the key at 0.5 then lands between them at index 1.
    EXPECT_EQ(curve.AddKey({1.f, 1.f}), 0);
    EXPECT_EQ(curve.AddKey({0.f, 3.f}), 0);
    EXPECT_EQ(curve.AddKey({0.5f, 2.f}), 1);
    EXPECT_FLOAT_EQ(curve.back().time, 1.f);
    EXPECT_THROW(curve.SmoothTangents(3, 0.f), std::out_of_range);
}

TEST(AnimationCurve, SmoothTangentsWeighTheNeighbouringSlopes) {
    AnimationCurve curve({{0.f, 0.f}, {1.f, 1.f}, {2.f, 5.f}});
    struct Case {
        int index;
        float weight, tangent;
    };
    // The slopes beside key 1 are 1 and 4. Weight 0 averages them to 2.5, -1 takes the left one
    // and 1 the right one. An end key has a single neighbour and uses that slope.
    for (const Case c : {Case{1, 0.f, 2.5f}, Case{1, -1.f, 1.f}, Case{1, 1.f, 4.f}, Case{0, 0.f, 1.f}, Case{2, 0.f, 4.f}}) {
        curve.SmoothTangents(c.index, c.weight);
        EXPECT_FLOAT_EQ(curve.key(c.index).inTangent, c.tangent) << c.index << " " << c.weight;
        EXPECT_FLOAT_EQ(curve.key(c.index).outTangent, c.tangent);
    }
    AnimationCurve single({{0.f, 1.f, 3.f, 3.f}});
    single.SmoothTangents(0, 0.f);
    EXPECT_FLOAT_EQ(single.key(0).outTangent, 0.f);
}

TEST(SimplifyLine, KeepsTheEndsAndThePointsBeyondTheTolerance) {
    const std::vector<glm::vec2> flat{{0.f, 0.f}, {0.25f, 0.f}, {0.5f, 0.01f}, {0.75f, 0.f}, {1.f, 0.f}};
    EXPECT_EQ(SimplifyLine(flat, 0.05f), (std::vector<glm::vec2>{{0.f, 0.f}, {1.f, 0.f}}));
    EXPECT_EQ(SimplifyLine(flat, 0.001f).size(), 5u);
    EXPECT_EQ(SimplifyLine(flat, -1.f).size(), 5u);
    // The point at (0.5, 0.45) lies about 0.035 from the line between (0, 0) and (1, 1), so it
    // goes. The point at (1.5, 0) lies about 0.35 from the line between its kept neighbours, so it
    // stays.
    const std::vector<glm::vec2> peak{{0.f, 0.f}, {0.5f, 0.45f}, {1.f, 1.f}, {1.5f, 0.f}, {2.f, 0.f}};
    EXPECT_EQ(SimplifyLine(peak, 0.1f), (std::vector<glm::vec2>{{0.f, 0.f}, {1.f, 1.f}, {1.5f, 0.f}, {2.f, 0.f}}));
    EXPECT_EQ(SimplifyLine({{1.f, 1.f}, {2.f, 2.f}}, 1.f).size(), 2u);
    EXPECT_TRUE(SimplifyLine({}, 1.f).empty());
}

TEST(Gradient, BlendsOrHoldsBetweenKeys) {
    Gradient g;
    EXPECT_EQ(g.Evaluate(0.3f), Color::White());
    g.SetKeys({{{1.f, 0.f, 0.f, 1.f}, 0.f}, {{0.f, 0.f, 1.f, 1.f}, 1.f}}, {{1.f, 0.f}, {0.f, 1.f}});
    const Color mid = g.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(mid.r, 0.75f);
    EXPECT_FLOAT_EQ(mid.b, 0.25f);
    EXPECT_FLOAT_EQ(mid.a, 0.75f);
    EXPECT_EQ(g.Evaluate(2.f), (Color{0.f, 0.f, 1.f, 0.f}));
    g.SetMode(GradientMode::Fixed);
    // Fixed mode takes the key to the right of the time, here the one at 1, for both colour and
    // alpha.
    EXPECT_EQ(g.Evaluate(0.25f), (Color{0.f, 0.f, 1.f, 0.f}));
}

}  // namespace
