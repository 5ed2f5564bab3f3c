#include "Engine/Backend/Letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::Viewport;

struct FitCase {
    glm::ivec2 window;
    Viewport expected;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.window.x << "x" << c.window.y; }

class LetterboxTest : public testing::TestWithParam<FitCase> {};

TEST_P(LetterboxTest, PortraitScreenFitsCentredWithBars) {
    EXPECT_EQ(engine::FitLetterbox({720, 1280}, GetParam().window), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTest, testing::Values(
    FitCase{{720, 1280}, {0, 0, 720, 1280}},       // exact
    FitCase{{360, 640}, {0, 0, 360, 640}},         // same shape, smaller
    FitCase{{1920, 1080}, {656, 0, 607, 1080}},    // landscape: bars left and right
    FitCase{{720, 1600}, {0, 160, 720, 1280}},     // taller: bars top and bottom
    FitCase{{0, 0}, {0, 0, 0, 0}}));               // minimised

TEST(WindowToScreenTest, WindowPointsMapIntoTheScreenWithTheOriginAtTheBottomLeft) {
    const glm::ivec2 screen{720, 1280};
    EXPECT_EQ(engine::WindowToScreen({0.f, 0.f}, screen, {720, 1280}), glm::vec2(0.f, 1280.f));
    EXPECT_EQ(engine::WindowToScreen({360.f, 640.f}, screen, {360, 640}), glm::vec2(720.f, 0.f));
    // In the left bar of a landscape window: clamped to the screen's left edge.
    EXPECT_EQ(engine::WindowToScreen({10.f, 540.f}, screen, {1920, 1080}).x, 0.f);
    const glm::vec2 centre = engine::WindowToScreen({960.f, 540.f}, screen, {1920, 1080});
    EXPECT_NEAR(centre.x, 360.f, 1.f);
    EXPECT_NEAR(centre.y, 640.f, 1.f);
}

}  // namespace
