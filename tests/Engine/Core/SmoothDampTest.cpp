// Critically damped smoothing: it approaches without passing, keeps to its speed limit, and stops
// on the target.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "Engine/Core/Math.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

TEST(SmoothDamp, AThousandPixelJumpIsApproachedWithoutPassingAtMostTheLimitAStep) {
    const glm::vec2 target(1100.f, 100.f);
    glm::vec2 current(100.f, 100.f), velocity(0.f);
    float previousDistance = glm::distance(current, target);
    int frames = 0;
    for (; frames < 600 && glm::distance(current, target) > 0.01f; ++frames) {
        // The velocity is passed by reference and updated, so the same variable must go into each
        // call. The result goes to `next` first, to be compared with the position it started from.
        const glm::vec2 next = engine::SmoothDamp(current, target, velocity, 0.08f, 3000.f, kFrame);
        // The step aims at a point at most 3000 x 0.08 = 240 px away, and moves less than that.
        EXPECT_LE(glm::distance(next, current), 240.f);
        EXPECT_LE(next.x, target.x) << "frame " << frames;
        EXPECT_FLOAT_EQ(next.y, 100.f);
        EXPECT_LE(glm::distance(next, target), previousDistance);
        previousDistance = glm::distance(next, target);
        current = next;
    }
    EXPECT_LT(frames, 600) << "it arrives within ten seconds";
    // 1000 / 3000 = 0.333 s, or 20 frames of 1/60 s; arriving sooner would break the speed limit.
    EXPECT_GT(frames, 20) << "1000 px at 3000 px/s take at least a third of a second";
}

TEST(SmoothDamp, AStepThatWouldPassTheTargetLandsOnItAndStops) {
    glm::vec2 velocity(5000.f, 0.f);
    // At 5000 px/s a frame covers about 83 px, and the target is 1 px away. The velocity must be
    // cleared as well, or the next step would carry on past the target.
    const glm::vec2 result = engine::SmoothDamp({99.f, 0.f}, {100.f, 0.f}, velocity, 0.08f, 3000.f, kFrame);
    EXPECT_EQ(result, glm::vec2(100.f, 0.f));
    EXPECT_EQ(velocity, glm::vec2(0.f));
}

TEST(SmoothDamp, NoTimeMovesNothingAndATinySmoothingTimeStaysFinite) {
    glm::vec2 velocity(0.f);
    EXPECT_EQ(engine::SmoothDamp({0.f, 0.f}, {50.f, 50.f}, velocity, 0.08f, 3000.f, 0.f), glm::vec2(0.f));
    // Smoothing formulas of this kind divide by the smoothing time, so 0 is the value that could
    // yield infinity or NaN.
    const glm::vec2 result = engine::SmoothDamp({0.f, 0.f}, {50.f, 0.f}, velocity, 0.f, 3000.f, kFrame);
    EXPECT_TRUE(std::isfinite(result.x));
    EXPECT_LE(result.x, 50.f);
}

}  // namespace
