// The loaded scene drawn offscreen through the render and user-interface models, read back.
#include <cmath>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Backend/Scene/SceneDrawer.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Debug/DebugLines.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderClasses.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "tests/Engine/Backend/OffscreenTest.h"
#include "tests/Support/TempAssets.h"

namespace {

using namespace engine;
using testing_support::PixelAt;

constexpr Color kRed{1.f, 0.f, 0.f, 1.f};

// Tests build a scene from objects and components, let Frame() run the loop once, and compare the
// pixels with where the camera or the canvas should have put things. Changes made between two
// calls of Frame() must show in the second.
class SceneDrawTest : public testing_support::OffscreenTest {
protected:
    // Runs once per suite, before its first test. The parameterised suites derived from this class
    // inherit it, so one process may register the classes several times.
    static void SetUpTestSuite() { engine::RegisterRenderClasses(); }
    // After the fixture's reset, which points the asset database at the project's folder.
    void SetUp() override {
        OffscreenTest::SetUp();
        assets_ = std::make_unique<testing_support::TempAssets>();
    }
    void TearDown() override {
        // The reverse of SetUp: the base fixture shuts down while the temporary assets still
        // exist, and they go last.
        OffscreenTest::TearDown();
        assets_.reset();
    }

    // A perspective camera at z = -10 looking along +z (forward).
    Camera& MakeCamera() {
        SceneObject* o = SceneObject::Create("Camera");
        o->transform().SetPosition({0.f, 0.f, -10.f});
        return *o->AddComponent<Camera>();
    }
    static glm::ivec2 ScreenPoint(const Camera& camera, glm::vec3 world) {
        const glm::vec3 p = camera.WorldToScreenPoint(world);
        // floor, not a plain cast: a cast rounds towards zero and would move a point at -0.5 from
        // outside the screen to pixel 0.
        return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
    }
    Picture Frame() {
        // The step draws the scene as it is now, so everything a test wants to see must be set up
        // before this call.
        Step();
        return backend().ReadFrame();
    }

    // A sheet over a 16x16 image: "white" is all of it; "ring" has a 4-pixel red border and
    // nine-slice borders of 4.
    const SpriteSheet& Sheet() {
        // The ring is the same from every side, so the tests do not depend on which way up the
        // image is stored. The rect of "white" begins at texel 4 and is 8 wide, which keeps it
        // clear of the red border.
        Picture image{16, 16, {}};
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool ring = x < 4 || y < 4 || x >= 12 || y >= 12;
                image.rgba.insert(image.rgba.end(), {255, std::uint8_t(ring ? 0 : 255), std::uint8_t(ring ? 0 : 255), 255});
            }
        std::filesystem::create_directories(assets_->root() / "Sprites");
        WritePng(image, assets_->root() / "Sprites" / "Test.png");
        // At 4 pixels per unit, "white" is 2 units wide in the world and "ring" is 4. The image is
        // already on disk when the sheet is loaded.
        assets_->Write("Sprites/Test", R"({"type": "engine.SpriteSheet", "image": "Sprites/Test.png", "width": 16,
            "height": 16, "pixelsPerUnit": 4, "sprites": {"white": {"rect": [4, 4, 8, 8]},
            "ring": {"rect": [0, 0, 16, 16], "border": [4, 4, 4, 4]}}})");
        return *AssetDatabase::Load<SpriteSheet>("Sprites/Test");
    }

    Canvas& MakeCanvas() { return *SceneObject::Create("Canvas")->AddComponent<Canvas>(); }
    // An element with its lower left corner at `at` on the screen.
    static SceneObject& Element(SceneObject& parent, glm::vec2 at, glm::vec2 size) {
        SceneObject* o = SceneObject::Create("Element", &parent);
        auto* rect = o->AddComponent<RectTransform>();
        // With both anchors and the pivot at the lower left corner, the size delta is the
        // element's whole size and the anchored position is the offset from its parent's corner.
        // Other anchors would make both depend on the parent's size.
        rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rect->SetPivot({0.f, 0.f});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return *o;
    }
    // Counts the pixels that pass `test`; `max` is exclusive, so {0, 0} to kScreen covers the
    // whole frame.
    static int CountPixels(const Picture& frame, glm::ivec2 min, glm::ivec2 max,
                           const std::function<bool(testing_support::Rgba)>& test) {
        int n = 0;
        for (int y = min.y; y < max.y; ++y)
            for (int x = min.x; x < max.x; ++x) n += test(PixelAt(frame, x, y));
        return n;
    }

    std::unique_ptr<testing_support::TempAssets> assets_;
};

TEST_F(SceneDrawTest, MeshRendererDrawsItsMaterialColourWhereTheCameraSeesIt) {
    Camera& camera = MakeCamera();
    SceneObject* cube = SceneObject::Create("Cube");
    cube->transform().SetPosition({2.f, 1.f, 0.f});
    auto* renderer = cube->AddComponent<MeshRenderer>();
    renderer->SetMesh(MeshRef("Cube"));
    renderer->material().SetColor(kRed);

    const Picture frame = Frame();
    // The expected pixel comes from the camera itself, and the two checks below make sure that its
    // projection is not mirrored.
    const glm::ivec2 at = ScreenPoint(camera, {2.f, 1.f, 0.f});
    EXPECT_GT(at.x, kScreen.x / 2);  // x is to the right on the screen
    EXPECT_GT(at.y, kScreen.y / 2);  // and y up
    const auto inside = PixelAt(frame, at.x, at.y);
    EXPECT_GT(inside.r, 120);
    EXPECT_EQ(inside.g, 0);
    EXPECT_EQ(inside.b, 0);
    // Elsewhere, the camera's background.
    const auto outside = PixelAt(frame, 5, 5);
    // Rounded the same way as in PixelAt, so the bytes can be compared exactly.
    EXPECT_EQ(outside.b, static_cast<int>(std::lround(camera.backgroundColor().b * 255.f)));
}

TEST_F(SceneDrawTest, CameraDrawsOnlyItsPartOfTheScreen) {
    Camera& camera = MakeCamera();
    // The rect is x, y, width and height as fractions of the screen: .5 and .5 cover the columns
    // 100 to 199.
    camera.SetRect({.5f, 0.f, .5f, 1.f});
    const Picture frame = Frame();
    const int background = static_cast<int>(std::lround(camera.backgroundColor().b * 255.f));
    EXPECT_EQ(PixelAt(frame, 150, 50).b, background);
    // Left of the camera's part nothing is drawn, not even its background, so the pixel stays
    // black.
    EXPECT_EQ(PixelAt(frame, 50, 50).b, 0);
}

TEST_F(SceneDrawTest, EveryCameraDrawsTheSceneInItsOwnPartOfTheScreen) {
    Camera& left = MakeCamera();
    left.SetRect({0.f, 0.f, .5f, 1.f});
    // Both cameras stand at the same place and differ only in their rect, so each must show the
    // same cube.
    MakeCamera().SetRect({.5f, 0.f, .5f, 1.f});
    auto* renderer = SceneObject::Create("Cube")->AddComponent<MeshRenderer>();
    renderer->SetMesh(MeshRef("Cube"));
    renderer->material().SetColor(kRed);

    const Picture frame = Frame();
    // The cube stands before both cameras: in the middle of each half.
    EXPECT_GT(PixelAt(frame, 50, 50).r, 120);
    EXPECT_GT(PixelAt(frame, 150, 50).r, 120);
    // High up, where the two halves meet, there is no cube; one stretched across the whole screen
    // or drawn without regard to the halves could reach here.
    EXPECT_EQ(PixelAt(frame, 100, 95).r, 0);
}

// A way to keep an object's mesh renderer from drawing.
struct HiddenCase {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing; each uses
    // whichever of the three arguments it needs.
    void (*hide)(SceneObject& parent, SceneObject& object, MeshRenderer& renderer);
};
void PrintTo(const HiddenCase& c, std::ostream* os) { *os << c.name; }

// The fixture brings testing::Test with it, so the parameter is added through the interface alone.
class HiddenRendererTest : public SceneDrawTest, public testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenRendererTest, DrawsNothing) {
    Camera& camera = MakeCamera();
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* cube = SceneObject::Create("Cube", parent);
    auto* renderer = cube->AddComponent<MeshRenderer>();
    renderer->SetMesh(MeshRef("Cube"));
    renderer->material().SetColor(kRed);
    // Proves that the cube is drawn before anything hides it; otherwise a scene that never drew
    // would pass.
    ASSERT_GT(PixelAt(Frame(), kScreen.x / 2, kScreen.y / 2).r, 120);

    // Applied after a frame has been drawn, so state kept from that frame must not bring the cube
    // back.
    GetParam().hide(*parent, *cube, *renderer);
    const auto p = PixelAt(Frame(), kScreen.x / 2, kScreen.y / 2);
    // What remains is the background, not black, because the camera itself still draws.
    EXPECT_EQ(p.r, static_cast<int>(std::lround(camera.backgroundColor().r * 255.f)));
}

// The object can be switched off at four points: the component, its object, the object's parent,
// or the mesh it refers to. The name of each case becomes part of the test's name, so it has to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Ways, HiddenRendererTest, testing::Values(
    HiddenCase{"DisabledRenderer", [](SceneObject&, SceneObject&, MeshRenderer& r) { r.SetEnabled(false); }},
    HiddenCase{"InactiveObject", [](SceneObject&, SceneObject& o, MeshRenderer&) { o.SetActive(false); }},
    HiddenCase{"InactiveParent", [](SceneObject& p, SceneObject&, MeshRenderer&) { p.SetActive(false); }},
    HiddenCase{"NoMesh", [](SceneObject&, SceneObject&, MeshRenderer& r) { r.SetMesh(MeshRef()); }}),
    [](const testing::TestParamInfo<HiddenCase>& info) { return std::string(info.param.name); });

TEST_F(SceneDrawTest, SpriteRendererBlendsItsColourAndAlphaOverTheBackground) {
    Camera& camera = MakeCamera();
    auto* sprite = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite(&Sheet(), "white"));
    // The white texels take this colour, so at alpha .5 the result is half red plus half of the
    // background.
    sprite->SetColor({1.f, 0.f, 0.f, .5f});

    const Picture frame = Frame();
    const glm::ivec2 at = ScreenPoint(camera, {0.f, 0.f, 0.f});
    const Color bg = camera.backgroundColor();
    const auto blended = PixelAt(frame, at.x, at.y);
    EXPECT_NEAR(blended.r, (.5f + .5f * bg.r) * 255.f, 2.f);
    EXPECT_NEAR(blended.g, .5f * bg.g * 255.f, 2.f);
    EXPECT_NEAR(blended.b, .5f * bg.b * 255.f, 2.f);
    // The sprite is 8 pixels of 4 per unit: 2 units wide, so 1.5 units aside is background.
    const glm::ivec2 beside = ScreenPoint(camera, {1.5f, 0.f, 0.f});
    // Checks the sprite's size as well as its place: its edge is 1 unit from the centre, so a
    // sprite drawn at the wrong scale could reach this point.
    EXPECT_NEAR(PixelAt(frame, beside.x, beside.y).r, bg.r * 255.f, 2.f);
}

class DebugLineTest : public SceneDrawTest, public testing::WithParamInterface<bool> {};

TEST_P(DebugLineTest, DebugLineIsHiddenBehindAMeshOnlyWithDepthTest) {
    const bool depthTest = GetParam();
    Camera& camera = MakeCamera();
    auto* wall = SceneObject::Create("Wall")->AddComponent<MeshRenderer>();
    wall->SetMesh(MeshRef("Cube"));
    // The camera stands at z -10, so the wall at z -2 is in front of the line at z 0.
    wall->transform().SetPosition({0.f, 0.f, -2.f});
    DebugLines::Draw({-20.f, 0.f, 0.f}, {20.f, 0.f, 0.f}, {0.f, 1.f, 0.f, 1.f}, 0.f, depthTest);

    const Picture frame = Frame();
    // A one-pixel line on a row boundary may fall on either row.
    const auto lineAt = [&](glm::vec3 world) {
        const glm::ivec2 p = ScreenPoint(camera, world);
        return PixelAt(frame, p.x, p.y).g == 255 || PixelAt(frame, p.x, p.y - 1).g == 255;
    };
    // The wall is far from x 6, so this shows that the line is drawn at all; without it, a missing
    // line would pass the hidden case.
    EXPECT_TRUE(lineAt({6.f, 0.f, 0.f}));  // in the open, always drawn
    // At the centre the wall covers the line: with the depth test it hides it, without the test
    // the line shows through.
    EXPECT_EQ(lineAt({0.f, 0.f, 0.f}), !depthTest);
}

INSTANTIATE_TEST_SUITE_P(DepthTest, DebugLineTest, testing::Bool());

TEST_F(SceneDrawTest, SpriteMaterialDrawsInGreysWithItsKeyword) {
    Camera& camera = MakeCamera();
    auto* sprite = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite(&Sheet(), "ring"));  // red at its corner
    // The ring is 16 pixels at 4 per unit, so it reaches from -2 to 2, and its red border is 1
    // unit wide. The point -1.9 lies just inside the lower left corner.
    const glm::ivec2 corner = ScreenPoint(camera, {-1.9f, -1.9f, 0.f});
    const auto before = PixelAt(Frame(), corner.x, corner.y);
    EXPECT_EQ(before.r, 255);
    EXPECT_EQ(before.g, 0);
    // The first frame was drawn in colour, so the keyword has to take effect on a sprite that is
    // already in use.
    sprite->material().EnableKeyword(SceneDrawer::kGreyscaleKeyword);
    const auto grey = PixelAt(Frame(), corner.x, corner.y);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    // Red counts with the usual luma weight of .299, so pure red becomes a grey of about 76. A
    // plain average would give 85 and fail.
    EXPECT_NEAR(grey.r, .299f * 255.f, 2.f);
}

TEST_F(SceneDrawTest, SpriteMaterialClipsItsRightSide) {
    Camera& camera = MakeCamera();
    auto* sprite = SceneObject::Create("Bar")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite(&Sheet(), "white"));  // 2 x 2 units, centred
    // The value is the share cut from the right: of the 2 units from -1 to 1, the last 1.5 go and
    // -1 to -.5 is left. So -.75 is still white, while -.25 and .75 are not.
    sprite->material().SetFloat(SceneDrawer::kClipUvRight, .75f);
    const Picture frame = Frame();
    const auto white = [&](glm::vec3 world) {
        const glm::ivec2 p = ScreenPoint(camera, world);
        return PixelAt(frame, p.x, p.y).g == 255;
    };
    EXPECT_TRUE(white({-.75f, 0.f, 0.f}));   // the quarter that is left
    EXPECT_FALSE(white({-.25f, 0.f, 0.f}));  // cut off
    EXPECT_FALSE(white({.75f, 0.f, 0.f}));
}

TEST_F(SceneDrawTest, ParticlesAreDrawnWhereTheyAre) {
    Camera& camera = MakeCamera();
    auto* particles = SceneObject::Create("Particles")->AddComponent<ParticleSystem>();
    // With no emission of its own, the system holds only the one particle emitted by hand, and the
    // count below can be exact.
    particles->SetEmissionRate(0.f);
    particles->Emit(1);
    const Picture frame = Frame();
    ASSERT_EQ(particles->particleCount(), 1);
    // The position is read after the frame, so it includes any movement made during that step.
    const glm::ivec2 at = ScreenPoint(camera, particles->particles()[0].position);
    const auto p = PixelAt(frame, at.x, at.y);
    // A particle whose colour was never set is pure white: all three channels are full.
    EXPECT_EQ(p.r + p.g + p.b, 3 * 255);
}

TEST_F(SceneDrawTest, LabelTextLeavesDarkPixelsInItsRectOnly) {
    Canvas& canvas = MakeCanvas();
    // The paper is created before the label, so the text is drawn over it; without it the black
    // background would count as dark text.
    Element(canvas.gameObject(), {0.f, 0.f}, glm::vec2(kScreen)).AddComponent<Image>();  // white paper
    auto* label = Element(canvas.gameObject(), {20.f, 30.f}, {160.f, 50.f}).AddComponent<Label>();
    label->SetText("Hello");
    label->SetFontSize(36.f);
    label->SetColor(Color::Black());

    const Picture frame = Frame();
    const auto dark = [](testing_support::Rgba p) { return p.r < 80 && p.g < 80 && p.b < 80; };
    EXPECT_GT(CountPixels(frame, {20, 30}, {180, 80}, dark), 200);
    // The label's rect covers rows 30 to 79, so these two checks take in every row below it and
    // above it.
    EXPECT_EQ(CountPixels(frame, {0, 0}, {200, 30}, dark), 0);
    EXPECT_EQ(CountPixels(frame, {0, 80}, {200, 100}, dark), 0);
}

TEST_F(SceneDrawTest, LabelColourTagsAndInlineSpritesColourTheirParts) {
    Canvas& canvas = MakeCanvas();
    auto* label = Element(canvas.gameObject(), {0.f, 0.f}, glm::vec2(kScreen)).AddComponent<Label>();
    // The sprite tag gives only a name; the label looks it up in this sheet.
    label->SetSpriteSheet(&Sheet());
    // The sprite stands after the closing tag, so it keeps its own white and is not tinted green.
    label->SetText("<color=#00FF00>MM</color><sprite name=white>");
    label->SetFontSize(40.f);

    const Picture frame = Frame();
    const auto green = [](testing_support::Rgba p) { return p.g > 200 && p.r < 40; };
    const auto white = [](testing_support::Rgba p) { return p.r > 250 && p.g > 250 && p.b > 250; };
    EXPECT_GT(CountPixels(frame, {0, 0}, kScreen, green), 100);
    // Half of the sprite's 1600 pixels is enough, which leaves room for its exact size and place
    // in the line.
    EXPECT_GT(CountPixels(frame, {0, 0}, kScreen, white), 40 * 40 / 2);  // the sprite, 40 pixels square
}

TEST_F(SceneDrawTest, FillAmountOfAHalfFillsHalfTheImage) {
    Canvas& canvas = MakeCanvas();
    auto* image = Element(canvas.gameObject(), {50.f, 20.f}, {100.f, 60.f}).AddComponent<Image>();
    // The fill amount belongs to the filled type, so the type is set as well; the direction stays
    // at its default, which fills from the left.
    image->SetType(ImageType::Filled);
    image->SetFillAmount(.5f);

    const Picture frame = Frame();
    const auto filled = [](testing_support::Rgba p) { return p.r == 255 && p.g == 255; };
    // Half of 100 by 60 is 3000 pixels. The same count over the whole screen and over the left
    // half means that nothing is filled elsewhere.
    EXPECT_EQ(CountPixels(frame, {0, 0}, kScreen, filled), 50 * 60);
    EXPECT_EQ(CountPixels(frame, {50, 20}, {100, 80}, filled), 50 * 60);  // the left half
}

TEST_F(SceneDrawTest, FadeGroupHalvesTheAlphaOfItsSubtree) {
    Canvas& canvas = MakeCanvas();
    SceneObject& group = Element(canvas.gameObject(), {0.f, 0.f}, glm::vec2(kScreen));
    // The group draws nothing itself; its alpha has to reach the image that is its child.
    group.AddComponent<FadeGroup>()->SetAlpha(.5f);
    Element(group, {0.f, 0.f}, glm::vec2(kScreen)).AddComponent<Image>();

    const auto p = PixelAt(Frame(), 100, 50);
    EXPECT_NEAR(p.r, 128, 2);  // half white over the black of no camera
}

TEST_F(SceneDrawTest, SpriteWithBordersIsDrawnNineSliced) {
    Canvas& canvas = MakeCanvas();
    auto* image = Element(canvas.gameObject(), {0.f, 0.f}, glm::vec2(kScreen)).AddComponent<Image>();
    // No image type is set here: the borders in the sprite's own description are enough to have it
    // sliced.
    image->SetSprite(Sprite(&Sheet(), "ring"));

    const Picture frame = Frame();
    EXPECT_EQ(PixelAt(frame, 0, 0).g, 0);     // the corner is the ring's red
    EXPECT_EQ(PixelAt(frame, 20, 50).g, 255);  // stretched, the ring would still be here (50 pixels wide)
}

TEST_F(SceneDrawTest, UnreadableSheetImageIsLoggedOnceAndDrawsWhite) {
    // The sheet names an image that is never written, so the sheet itself loads and only its
    // picture is absent.
    assets_->Write("Sprites/Missing", R"({"type": "engine.SpriteSheet", "image": "Sprites/Missing.png",
        "sprites": {"x": {"rect": [0, 0, 4, 4]}}})");
    Canvas& canvas = MakeCanvas();
    auto* image = Element(canvas.gameObject(), {0.f, 0.f}, glm::vec2(kScreen)).AddComponent<Image>();
    image->SetSprite(Sprite(AssetDatabase::Load<SpriteSheet>("Sprites/Missing"), "x"));

    LogCapture log;
    // Two frames are drawn on purpose: if the failed read were tried and reported again in each
    // frame, the count below would be 2.
    Frame();
    const Picture frame = Frame();
    EXPECT_EQ(log.Count(LogLevel::Error, "Sprites/Missing.png: cannot read the image of the sprite sheet"), 1);
    // The image still fills its rect in plain white, so the rest of the frame goes on being drawn
    // without the sheet's picture.
    EXPECT_EQ(PixelAt(frame, 100, 50).g, 255);
}

}  // namespace
