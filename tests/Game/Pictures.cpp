/*
 * Turns places in the running game into pixels of a drawn frame and judges their colour. Points
 * and rectangles stay in screen coordinates counted from the bottom left, and PixelAt turns them
 * over to the picture's rows. SwatchOnTile projects a ring of world points through the main
 * camera, and NearestSwatch names each pixel for a vote. The projection uses the camera as it
 * stands at the call, so a frame must be judged before further steps move the camera. PictureGame
 * installs the drawing backend and feeds clicks to SDL, and PictureTest turns a failed backend
 * into a skipped test.
 */
#include "tests/Game/Pictures.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>

#include <glm/geometric.hpp>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Backend/BackendSystem.h"
#include "Engine/Backend/SdlBackend.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Canvas.h"
#include "Scripts/Config/PlayerDB.h"

namespace game_test {
namespace {

// How far from a tile's centre the ring of sampled points lies, in tile radii.
constexpr float kRingRadius = .45f;
// The flat shading lights a surface at 0.65 to 1 times its colour.
constexpr float kDarkestLight = .6f;
constexpr float kBrightestLight = 1.02f;

engine::Color Scaled(const engine::Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// How far the pixel is from the colour at the light that fits it best.
float DistanceUnderLight(const engine::Color& pixel, const engine::Color& colour) {
    // Dot over square is the factor k that brings k * colour closest to the pixel. Colour (.8, .4,
    // 0) and pixel (.6, .3, 0) give .6 / .8 = .75, and the scaled colour meets the pixel at
    // distance 0.
    const float dot = pixel.r * colour.r + pixel.g * colour.g + pixel.b * colour.b;
    const float square = colour.r * colour.r + colour.g * colour.g + colour.b * colour.b;
    // Without the clamp a dark grey would pass for dimly lit white: (.2, .2, .2) is held to light
    // .6 and stays about .69 away. Black has square 0, so it skips the division and is compared as
    // it is.
    const float light = square > 0.f ? std::clamp(dot / square, kDarkestLight, kBrightestLight) : 1.f;
    return Distance(pixel, Scaled(colour, light));
}

}  // namespace

// Alpha does not count. With channels in 0..1 the result runs from 0 to about 1.73, black against
// white.
float Distance(const engine::Color& a, const engine::Color& b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

glm::vec3 SpriteCentre(const engine::SpriteRenderer& renderer) {
    const engine::Sprite& sprite = renderer.sprite();
    if (!sprite) return renderer.transform().position();
    // The pivot is a fraction of the frame and lies at the transform's origin. Pivot (.5, 0) with
    // size (1, 2) gives offset (0, 1), half the height above the origin.
    const glm::vec2 offset = (glm::vec2(.5f) - sprite.frame()->pivot) * sprite.size();
    return renderer.transform().TransformPoint(glm::vec3(offset, 0.f));
}

engine::Color PixelAt(const engine::Picture& picture, glm::vec2 screen) {
    // A point outside the picture reads the nearest edge pixel instead of failing. The picture
    // must have at least one pixel, since clamp needs its lower bound not above its upper.
    const int x = std::clamp(static_cast<int>(screen.x), 0, picture.width - 1);
    const int y = std::clamp(static_cast<int>(screen.y), 0, picture.height - 1);
    return picture.At(x, picture.height - 1 - y);
}

std::string NearestSwatch(engine::Color pixel, const std::vector<Swatch>& swatches) {
    // On a tie the earlier swatch wins, so the list's order matters. An empty list yields an empty
    // name.
    const auto nearest = std::ranges::min_element(
        swatches, {}, [&](const Swatch& s) { return DistanceUnderLight(pixel, s.colour); });
    return nearest == swatches.end() ? std::string() : nearest->name;
}

float ShareOf(const engine::Picture& picture, const ScreenRect& rect, engine::Color colour, float tolerance) {
    int inside = 0, matching = 0;
    // Edges are cut to whole pixels and the upper one is left out: 10.0 to 12.9 covers columns 10
    // and 11.
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y)
        for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
            // Pixels off the picture count neither as inside nor as matching, so an element partly
            // off the screen is judged by its visible part.
            if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
            ++inside;
            const engine::Color c = PixelAt(picture, {x, y});
            if (std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance &&
                std::abs(c.b - colour.b) <= tolerance)
                ++matching;
        }
    // A rectangle with no pixel in the picture has share 0, so an expected minimum share fails.
    return inside ? static_cast<float>(matching) / static_cast<float>(inside) : 0.f;
}

ScreenRect RectOf(const engine::RectTransform& element) {
    const engine::Canvas* canvas = engine::RootCanvasOf(element.gameObject());
    // Starting inside out lets the first corner set both ends. The result is the upright box
    // around the corners, also for a turned element.
    ScreenRect rect{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const glm::vec3& corner : element.WorldCorners()) {
        const glm::vec2 screen = canvas ? canvas->WorldToScreenPoint(corner) : glm::vec2(corner);
        rect.min = glm::min(rect.min, screen);
        rect.max = glm::max(rect.max, screen);
    }
    return rect;
}

ScreenRect RectOf(const engine::SceneObject& object) {
    const auto* element = object.GetComponent<engine::RectTransform>();
    EXPECT_NE(element, nullptr) << object.name() << " has no RectTransform";
    return element ? RectOf(*element) : ScreenRect{};
}

std::string SwatchOnTile(const engine::Picture& picture, const Tile& tile, const std::vector<Swatch>& swatches) {
    std::map<std::string, int> votes;
    constexpr int kPoints = 6;
    for (int i = 0; i < kPoints; ++i) {
        // Between the corners, where a flat-topped hexagon's rim lies furthest from the walls' tops.
        const float angle = std::numbers::pi_v<float> / 6.f + static_cast<float>(i) * std::numbers::pi_v<float> / 3.f;
        const glm::vec3 world = tile.transform().position() + kRingRadius * glm::vec3(std::cos(angle), 0.f, std::sin(angle));
        // A point that cannot be projected casts no vote, yet the majority is still taken of all
        // six.
        if (const auto screen = PictureGame::ScreenPointOf(world)) ++votes[NearestSwatch(PixelAt(picture, *screen), swatches)];
    }
    // More than half means at least 4 of 6, and 3 against 3 is "mixed". Two names cannot both
    // pass, so the map's order is of no matter.
    for (const auto& [name, count] : votes)
        if (2 * count > kPoints) return name;
    return "mixed";
}

std::string OwnerName(PlayerId id) {
    switch (id) {
        case PlayerId::Human: return "Human";
        case PlayerId::Bot1: return "Bot1";
        case PlayerId::Bot2: return "Bot2";
        default: return "None";
    }
}

std::vector<Swatch> OwnerSwatches() {
    // Callers take front() as the bare ground, so this entry must stay first.
    std::vector<Swatch> swatches{{OwnerName(PlayerId::None), engine::AssetDatabase::Load<engine::Material>("Materials/TileGround")->color()}};
    const auto* players = engine::AssetDatabase::Load<PlayerDB>("Players/PlayerDB");
    for (const PlayerId id : {PlayerId::Human, PlayerId::Bot1, PlayerId::Bot2}) {
        PlayerConfig* config = nullptr;
        // A player without a config or a tile material gets no swatch, so the list can be shorter
        // than four.
        if (players->TryGetConfig(id, config) && config->TileMaterial())
            swatches.push_back({OwnerName(id), config->TileMaterial()->color()});
    }
    return swatches;
}

PictureGame::PictureGame(GameOptions options) : GameHarness(std::move(options)) {
    engine::BackendSystem::Use(std::make_unique<engine::SdlBackend>(engine::SdlOptions{engine::kDefaultScreenSize, true, "pictures"}));
}

engine::Picture PictureGame::Frame() {
    engine::Picture frame = engine::BackendSystem::Current()->ReadFrame();
    if (const char* folder = std::getenv("KOLVANE_PICTURES")) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name() + "-" + std::to_string(++framesRead_) + ".png";
        // Names of parameterised tests contain slashes, which would otherwise be read as folders
        // in the path.
        std::ranges::replace(name, '/', '_');
        engine::WritePng(frame, std::filesystem::path(folder) / name);
    }
    return frame;
}

void PictureGame::MouseClick(glm::vec2 screen) {
    // The offscreen window has the screen's size: window pixels count from the top.
    const glm::ivec2 size = engine::BackendSystem::Current()->screenSize();
    // SDL_PushEvent copies the event, so a local one will do. The Step after each push keeps press
    // and release from falling into the same frame.
    const auto push = [&](Uint32 type) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<int>(std::lround(screen.x));
        event.button.y = size.y - static_cast<int>(std::lround(screen.y));
        SDL_PushEvent(&event);
        Step();
    };
    push(SDL_MOUSEBUTTONDOWN);
    push(SDL_MOUSEBUTTONUP);
}

std::optional<glm::vec2> PictureGame::ScreenPointOf(glm::vec3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // Points behind the camera would still project to some screen position, so depth decides
    // before x and y are used.
    if (screen.z <= 0.f) return std::nullopt;
    return glm::vec2(screen);
}

AssetVariant& PictureTest::Variant() {
    if (!variant_) variant_ = std::make_unique<AssetVariant>();
    return *variant_;
}

void PictureTest::Open(GameOptions options) {
    try {
        game_ = std::make_unique<PictureGame>(std::move(options));
    } catch (const engine::BackendError& e) {
        // GTEST_SKIP returns from Open alone, with game_ still null. The test body must check
        // IsSkipped() itself before it calls game().
        GTEST_SKIP() << "no GL context offscreen: " << e.what();
    }
}

}  // namespace game_test
