// The fixture every engine-level test starts from: all process-wide state reset before and after,
// and helpers that step the frame loop with the fixed 1/60 s step.
#pragma once
#include <functional>

#include <gtest/gtest.h>

namespace testing_support {

inline constexpr float kFrame = 1.f / 60.f;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `frames` frames of 1/60 s.
    static void Step(int frames = 1);
    // Runs frames until `seconds` of unscaled time have passed.
    static void RunFor(float seconds);
    // Runs frames until `done` holds; false when it still does not after `maxSeconds`.
    static bool RunUntil(const std::function<bool()>& done, float maxSeconds = 10.f);
};

}  // namespace testing_support
