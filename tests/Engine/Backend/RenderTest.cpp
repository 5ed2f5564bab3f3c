// Pixels read back from offscreen frames: meshes, sprites, lines and the user interface.
#include <map>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "tests/Engine/Backend/OffscreenTest.h"

namespace {

using engine::Color;
using engine::Picture;
using engine::gl::Renderer;
using testing_support::PixelAt;

constexpr Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr Color kBlue{0.f, 0.f, 1.f, 1.f};

// Tests hand a drawing callback to Render and check single pixels of the frame that comes back.
// Meshes made through GpuMesh are shared by the frames of one test.
class RenderTest : public testing_support::OffscreenTest {
protected:
    // A camera whose world units are the screen's pixels, so positions are easy to check.
    static void PixelCamera(Renderer& r) {
        // With an identity view, x runs 0 to 200 and y 0 to 100 from the lower left corner. The
        // larger z is the nearer one: z 20 lies in front of z -20. Anything beyond 100 either way
        // is clipped.
        r.SetCamera(glm::mat4(1.f), glm::ortho(0.f, float(kScreen.x), 0.f, float(kScreen.y), -100.f, 100.f));
    }
    static glm::mat4 At(glm::vec3 position, float size) {
        // The scale applies to the vertices before the translation, so `position` stays in pixels
        // and is not multiplied by `size`.
        return glm::scale(glm::translate(glm::mat4(1.f), position), glm::vec3(size));
    }
    // Pixels of the rect whose channels are all below 80.
    static int DarkPixels(const Picture& image, glm::ivec2 min, glm::ivec2 max) {
        // `max` is exclusive: a rect from 0 to 29 covers the rows 0 to 28.
        int dark = 0;
        for (int y = min.y; y < max.y; ++y)
            for (int x = min.x; x < max.x; ++x) {
                const auto p = PixelAt(image, x, y);
                dark += p.r < 80 && p.g < 80 && p.b < 80;
            }
        return dark;
    }
    // The named mesh on the GPU, made on first use and kept until the GL context goes.
    engine::gl::Mesh& GpuMesh(const std::string& name) {
        // The lookup inserts an empty pointer for a new name, which the next line fills. The name
        // must be one that Meshes::Find knows, because its result is dereferenced.
        auto& mesh = meshes_[name];
        if (!mesh) mesh = std::make_unique<engine::gl::Mesh>(*engine::Meshes::Find(name));
        return *mesh;
    }
    engine::gl::Mesh& Cube() { return GpuMesh("Cube"); }
    void TearDown() override {
        // The GPU meshes have to go while the GL context still exists, so they are cleared before
        // the base class tears down.
        meshes_.clear();
        OffscreenTest::TearDown();
    }
    std::map<std::string, std::unique_ptr<engine::gl::Mesh>> meshes_;
};

TEST_F(RenderTest, MeshIsDrawnFlatShadedInItsColourAtItsScreenPoint) {
    const Picture frame = Render([&](Renderer& r) {
        PixelCamera(r);
        r.DrawMesh(Cube(), At({150.f, 30.f, 0.f}, 20.f), kRed);
    });
    ASSERT_EQ(frame.width, kScreen.x);
    ASSERT_EQ(frame.height, kScreen.y);
    const auto inside = PixelAt(frame, 150, 30);
    // Shading may darken the red, hence a lower bound instead of 255. Green and blue must be
    // exactly 0, because the colour has none of either to shade.
    EXPECT_GT(inside.r, 120);
    EXPECT_EQ(inside.g, 0);
    EXPECT_EQ(inside.b, 0);
    const auto outside = PixelAt(frame, 50, 30);
    EXPECT_EQ(outside.r + outside.g + outside.b, 0);
}

TEST_F(RenderTest, NearerMeshHidesFartherWhateverTheOrderOfDrawing) {
    const auto draw = [&](bool redFirst) {
        // The cubes cover the same pixels and differ only in depth: red at z 10 is in front of
        // blue at z -10. Without a depth test the cube drawn last would win, and the two frames
        // would differ.
        return Render([&, redFirst](Renderer& r) {
            PixelCamera(r);
            const glm::mat4 red = At({100.f, 50.f, 10.f}, 30.f), blue = At({100.f, 50.f, -10.f}, 30.f);
            if (redFirst) r.DrawMesh(Cube(), red, kRed);
            r.DrawMesh(Cube(), blue, kBlue);
            if (!redFirst) r.DrawMesh(Cube(), red, kRed);
        });
    };
    const auto a = PixelAt(draw(true), 100, 50), b = PixelAt(draw(false), 100, 50);
    EXPECT_EQ(a.r, b.r);
    EXPECT_EQ(a.b, b.b);
}

TEST_F(RenderTest, WhatWasNearerInTheLastFrameHidesNothingInTheNext) {
    const auto draw = [&](float z, Color colour) {
        return Render([&](Renderer& r) {
            PixelCamera(r);
            r.DrawMesh(Cube(), At({100.f, 50.f, z}, 30.f), colour);
        });
    };
    // This frame is drawn only for the depth it leaves behind. If depth were not cleared between
    // frames, the blue cube at z -50 would fail against the red one at z 50 and the pixel would
    // not turn blue.
    draw(50.f, kRed);
    const auto far = PixelAt(draw(-50.f, kBlue), 100, 50);
    EXPECT_EQ(far.r, 0);
    EXPECT_GT(far.b, 120);
}

TEST_F(RenderTest, CopiesOfOneMeshEachKeepTheirOwnPlaceAndColour) {
    const Color colours[3] = {kRed, kGreen, kBlue};
    const Picture frame = Render([&](Renderer& r) {
        PixelCamera(r);
        // The centres fall at x 40, 100 and 160. Copies sharing one place or one colour would fail
        // the loop below.
        for (int i = 0; i < 3; ++i) r.DrawMesh(Cube(), At({40.f + 60.f * float(i), 50.f, 0.f}, 20.f), colours[i]);
    });
    for (int i = 0; i < 3; ++i) {
        const auto p = PixelAt(frame, 40 + 60 * i, 50);
        // Comparing two truth values checks both ways at once: the channel is lit in its own copy
        // and dark in the other two.
        EXPECT_EQ(p.r > 0, i == 0) << "copy " << i;
        EXPECT_EQ(p.g > 0, i == 1) << "copy " << i;
        EXPECT_EQ(p.b > 0, i == 2) << "copy " << i;
    }
    EXPECT_EQ(PixelAt(frame, 70, 50).r + PixelAt(frame, 70, 50).g + PixelAt(frame, 70, 50).b, 0);  // between copies
}

TEST_F(RenderTest, SpriteBetweenTwoCopiesOfATransparentMeshBlendsBetweenThem) {
    // Far to near: a red quad mesh, a green sprite, a blue copy of the same mesh; queued meshes first.
    const Picture frame = Render([&](Renderer& r) {
        PixelCamera(r);
        engine::gl::Mesh& quad = GpuMesh("Quad");
        r.DrawMesh(quad, At({100.f, 50.f, -20.f}, 40.f), {1.f, 0.f, 0.f, .5f});
        r.DrawMesh(quad, At({100.f, 50.f, 20.f}, 40.f), {0.f, 0.f, 1.f, .5f});
        // Queued last although it lies in the middle, so the right picture needs sorting by depth
        // across meshes and sprites, and the two copies of one mesh must not be drawn in one go.
        r.DrawSprite({engine::gl::QuadCorners(At({100.f, 50.f, 0.f}, 1.f), {40.f, 40.f}), nullptr,
                      {0.f, 0.f, 1.f, 1.f}, {0.f, 1.f, 0.f, .5f}, 0});
    });
    // Each layer at alpha .5 halves what is behind it. Green ends at 255 / 4, about 64; it would
    // be 128 if the sprite were drawn last and 32 if it were drawn first. Red is halved twice
    // after it is drawn, so it stays below blue, which lies on top.
    const auto p = PixelAt(frame, 100, 50);
    EXPECT_NEAR(p.g, 64, 3);  // half green, halved again by the blue in front
    EXPECT_GT(p.b, 40);
    EXPECT_GT(p.r, 10);
    EXPECT_LT(p.r, p.b);
}

TEST_F(RenderTest, SpriteAlphaBlendsOverWhatIsBehind) {
    const Picture frame = Render([&](Renderer& r) {
        PixelCamera(r);
        r.DrawMesh(Cube(), At({100.f, 50.f, -50.f}, 60.f), kBlue);
        r.DrawSprite({engine::gl::QuadCorners(At({100.f, 50.f, 0.f}, 1.f), {40.f, 40.f}), nullptr,
                      {0.f, 0.f, 1.f, 1.f}, {1.f, 0.f, 0.f, .5f}, 0});
    });
    const auto blended = PixelAt(frame, 100, 50);
    // Half of 255 from the sprite, and nothing from the blue mesh, which has no red.
    EXPECT_NEAR(blended.r, 128, 3);
    EXPECT_GT(blended.b, 40);  // half of the lit blue behind
    // The sprite is 40 pixels high around y 50 and ends at 70, while the mesh scaled to 60 still
    // covers y 75.
    EXPECT_EQ(PixelAt(frame, 100, 75).r, 0);  // the mesh alone, above the sprite
}

TEST_F(RenderTest, HigherSortingOrderIsDrawnOnTopEvenWhenQueuedFirst) {
    const Picture frame = Render([&](Renderer& r) {
        PixelCamera(r);
        const auto quad = engine::gl::QuadCorners(At({100.f, 50.f, 0.f}, 1.f), {40.f, 40.f});
        // Both sprites have the same corners, so depth cannot decide; the last field, the sorting
        // order, must. Green is opaque and leaves no trace of the red below it.
        r.DrawSprite({quad, nullptr, {0.f, 0.f, 1.f, 1.f}, kGreen, 1});
        r.DrawSprite({quad, nullptr, {0.f, 0.f, 1.f, 1.f}, kRed, 0});
    });
    const auto p = PixelAt(frame, 100, 50);
    EXPECT_EQ(p.g, 255);
    EXPECT_EQ(p.r, 0);
}

TEST_F(RenderTest, EveryReadBackIsTheFrameJustDrawn) {
    for (int frame = 0; frame < 10; ++frame) {
        // The colours alternate, so a read back that lags one frame behind returns the wrong one.
        const Color colour = frame % 2 ? kRed : kGreen;
        const Picture image = Render([&](Renderer& r) {
            engine::gl::UiImage full;
            // Images of the user interface are placed in screen pixels, so no camera is set here.
            full.rect = {{0.f, 0.f}, glm::vec2(kScreen)};
            full.colour = colour;
            r.DrawImage(full);
        });
        ASSERT_EQ(PixelAt(image, 20, 50).r, frame % 2 ? 255 : 0) << "frame " << frame;
    }
}

TEST_F(RenderTest, DebugLineCrossesTheScreen) {
    const Picture frame = Render([&](Renderer& r) {
        PixelCamera(r);
        // y 50.5 is the centre of pixel row 50. At a whole number the line would lie on the
        // boundary of two rows and could fall on either.
        r.DrawLine({0.f, 50.5f, 0.f}, {200.f, 50.5f, 0.f}, kGreen);
    });
    EXPECT_EQ(PixelAt(frame, 100, 50).g, 255);
    EXPECT_EQ(PixelAt(frame, 100, 60).g, 0);
}

// `point` is the pixel to look at, counted from the lower left corner, and `filled` tells whether
// the image must show there.
struct FillCase {
    engine::gl::FillDirection direction;
    float amount;
    glm::ivec2 point;
    bool filled;
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.amount << (c.filled ? " fills (" : " leaves (") << c.point.x << ", " << c.point.y << ")"; }

// RenderTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FillTest : public RenderTest, public testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FillAmountShowsThatPartOfTheImage) {
    const FillCase c = GetParam();
    const Picture frame = Render([&](Renderer& r) {
        engine::gl::UiImage image;
        image.rect = {{0.f, 0.f}, glm::vec2(kScreen)};
        image.fillAmount = c.amount;
        image.fill = c.direction;
        r.DrawImage(image);
    });
    // The image has no colour set and draws white, so green is 255 where it is filled and 0 on the
    // bare background.
    EXPECT_EQ(PixelAt(frame, c.point.x, c.point.y).g, c.filled ? 255 : 0);
}

constexpr auto kHorizontal = engine::gl::FillDirection::Horizontal;
constexpr auto kVertical = engine::gl::FillDirection::Vertical;
// Half of the 200 pixels across ends at x 100, between the points 50 and 150; half of the 100 rows
// ends at y 50, between 25 and 75. The last two cases are the limits: 0 leaves even the first
// column empty, and 2 still reaches the last column, 199, like a full image.
INSTANTIATE_TEST_SUITE_P(Amounts, FillTest, testing::Values(
    FillCase{kHorizontal, .5f, {50, 50}, true}, FillCase{kHorizontal, .5f, {150, 50}, false},
    FillCase{kVertical, .5f, {100, 25}, true}, FillCase{kVertical, .5f, {100, 75}, false},
    FillCase{kHorizontal, 0.f, {0, 50}, false}, FillCase{kHorizontal, 2.f, {199, 50}, true}),
    [](const testing::TestParamInfo<FillCase>& info) {
        // Test names may hold only letters, digits and underscores and must differ, so the amount
        // is written as a whole percentage: "Horizontal_50_FilledAt50_50".
        return std::string(info.param.direction == kHorizontal ? "Horizontal" : "Vertical") + "_" +
               std::to_string(static_cast<int>(info.param.amount * 100)) + "_" + (info.param.filled ? "Filled" : "Empty") +
               "At" + std::to_string(info.param.point.x) + "_" + std::to_string(info.param.point.y);
    });

TEST_F(RenderTest, FillAmountOfAHalfFillsExactlyHalfTheImage) {
    const Picture frame = Render([&](Renderer& r) {
        engine::gl::UiImage image;
        image.rect = {{0.f, 0.f}, glm::vec2(kScreen)};
        image.fillAmount = .5f;
        r.DrawImage(image);
    });
    int filled = 0;
    // Only full green counts, so a half-covered column at the edge of the fill would make the sum
    // miss 10000.
    for (int y = 0; y < kScreen.y; ++y)
        for (int x = 0; x < kScreen.x; ++x) filled += PixelAt(frame, x, y).g == 255;
    EXPECT_EQ(filled, kScreen.x * kScreen.y / 2);
}

TEST_F(RenderTest, NineSliceKeepsCornersAtTheirPixelSize) {
    // 16x16 texels: a red ring four texels wide around green.
    std::vector<std::uint8_t> texels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Texels 0 to 3 and 12 to 15 on either axis belong to the ring, which leaves a green
            // middle of 8 by 8.
            const bool ring = x < 4 || y < 4 || x >= 12 || y >= 12;
            texels.insert(texels.end(), {std::uint8_t(ring ? 255 : 0), std::uint8_t(ring ? 0 : 255), 0, 255});
        }
    // The image keeps only a pointer to this texture, so it must outlive both draws. It is
    // released at the end of the test body, before TearDown takes the context away.
    const engine::gl::Texture texture(16, 16, texels);
    const auto draw = [&](glm::vec4 border) {
        return Render([&](Renderer& r) {
            engine::gl::UiImage image;
            image.rect = {{0.f, 0.f}, glm::vec2(kScreen)};
            image.texture = &texture;
            image.border = border;
            r.DrawImage(image);
        });
    };
    // Stretched without borders, a texel covers 200 / 16 = 12.5 pixels across, so the ring is 50
    // pixels wide and x 20 is still red. With borders of 4 the ring keeps 4 pixels and x 20 lies
    // in the green middle.
    const Picture sliced = draw({4.f, 4.f, 4.f, 4.f}), stretched = draw({0.f, 0.f, 0.f, 0.f});
    EXPECT_EQ(PixelAt(sliced, 0, 0).r, 255);
    EXPECT_EQ(PixelAt(sliced, 20, 50).g, 255);  // the stretched middle starts four pixels in
    EXPECT_EQ(PixelAt(stretched, 20, 50).r, 255);
}

TEST_F(RenderTest, LabelTextLeavesDarkPixelsInsideItsRectOnly) {
    const engine::gl::ScreenRect rect{{20.f, 30.f}, {160.f, 50.f}};
    const Picture frame = Render([&](Renderer& r) {
        engine::gl::UiImage paper;
        paper.rect = {{0.f, 0.f}, glm::vec2(kScreen)};
        // White paper goes under the text; on the bare black background every pixel would count as
        // dark.
        r.DrawImage(paper);
        r.DrawText(engine::RichText::Parse("Hello", Color::Black(), nullptr), {rect, 40.f});
    });
    EXPECT_GT(DarkPixels(frame, {20, 30}, {180, 80}), 200);
    // The text's rect covers rows 30 to 79. Rows 29 and 80, just outside it, are left unchecked;
    // all the others beyond it must be free of text.
    EXPECT_EQ(DarkPixels(frame, {0, 0}, {200, 29}), 0);
    EXPECT_EQ(DarkPixels(frame, {0, 81}, {200, 100}), 0);
}

}  // namespace
