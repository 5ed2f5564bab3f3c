// The game drawn offscreen at its portrait screen size, clicked with the mouse through the window's
// own event queue, and the questions a test asks of its frames: which colour a tile shows, what
// share of an element's rectangle is in a colour. A picture test reads like a player looking:
//
//   Open();
//   if (IsSkipped()) return;                   // no GL context offscreen here
//   ASSERT_TRUE(game().Boot());
//   game().MouseClick(RectOf(playButton).centre());
//   EXPECT_EQ(SwatchOnTile(game().Frame(), *tile, OwnerSwatches()), "Human");
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "Engine/Backend/Picture.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/RectTransform.h"
#include "tests/Game/GamePlay.h"

namespace game_test {

// A colour a test expects to see, by the name it reports.
struct Swatch {
    std::string name;
    engine::Color colour;
};

// Screen pixels, origin at the bottom left (as taps and cameras count).
struct ScreenRect {
    glm::vec2 min{0.f}, max{0.f};
    glm::vec2 centre() const { return (min + max) * .5f; }
};

// How far apart two colours are (red, green and blue as a vector).
float Distance(const engine::Color& a, const engine::Color& b);
// The middle of what the sprite renderer draws, in the world.
glm::vec3 SpriteCentre(const engine::SpriteRenderer& renderer);
// The colour of a screen point in the picture.
engine::Color PixelAt(const engine::Picture& picture, glm::vec2 screen);
// The swatch the pixel shows, allowing for the flat shading that darkens a lit surface to between
// 0.6 and 1 times its colour.
std::string NearestSwatch(engine::Color pixel, const std::vector<Swatch>& swatches);
// The share of the rectangle's pixels within `tolerance` (per channel, 0..1) of `colour`.
float ShareOf(const engine::Picture& picture, const ScreenRect& rect, engine::Color colour, float tolerance = .08f);
// Where the element lies on the screen.
ScreenRect RectOf(const engine::RectTransform& element);
// Where the object's RectTransform lies on the screen; fails the test when it has none.
ScreenRect RectOf(const engine::SceneObject& object);

// The swatch most points of a ring half-way between the tile's centre and its rim show: clear of
// what stands in the middle (features, units, markers) and of the walls at the rim. "mixed" when
// no swatch has most of them.
std::string SwatchOnTile(const engine::Picture& picture, const Tile& tile, const std::vector<Swatch>& swatches);
// The name of a player id as the swatches use it: "None", "Human", "Bot1", "Bot2".
std::string OwnerName(PlayerId id);
// Each owner's tile colour by OwnerName, the bare ground as "None"; the ground comes first.
std::vector<Swatch> OwnerSwatches();

// A harness whose frames are drawn by the window backend, offscreen, at the game's screen size.
class PictureGame : public GameHarness {
public:
    // Throws engine::BackendError when no GL context can be made.
    explicit PictureGame(GameOptions options = {});
    // The frame the last step drew, rows from the top. With KOLVANE_PICTURES set to a folder, each
    // frame read is also written there as "<suite>.<test>-<n>.png", to look at what a test saw.
    engine::Picture Frame();
    // The left button pressed in one frame and released in the next at a screen point, handed to
    // the window's event queue as the system reports a mouse.
    void MouseClick(glm::vec2 screen);
    // Where a world point appears through the main camera; nullopt behind it or without one.
    static std::optional<glm::vec2> ScreenPointOf(glm::vec3 world);

private:
    int framesRead_ = 0;
};

// Picture tests: each opens one game; where no GL context can be made offscreen the test is
// skipped with the reason, never passed silently.
class PictureTest : public ::testing::Test {
protected:
    // Opens the game; on failure the test is marked skipped and game() must not be used.
    void Open(GameOptions options = {});
    PictureGame& game() { return *game_; }
    // A copy of the project's assets for the test to change before Open; it outlives the game.
    AssetVariant& Variant();

private:
    std::unique_ptr<AssetVariant> variant_;
    std::unique_ptr<PictureGame> game_;  // destroyed before the assets it loaded from
};

}  // namespace game_test
