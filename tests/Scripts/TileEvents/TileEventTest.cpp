/*
 * Checks what the tile feature base class does for a feature placed over a board: it finds the
 * tile under it, attaches to it, then calls the feature's own set-up, and can blink its sprite. A
 * minimal feature class records what it sees during set-up and exposes the protected parts to the
 * tests. The class is registered once for the suite, then each test writes a template naming it
 * and builds a board. Instantiating the template is not enough: a frame has to run before the
 * feature starts, so tests place, step and then look.
 */
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Renderer.h"
#include "Scripts/TileEvents/TileEvent.h"
#include "tests/Scripts/BoardFixture.h"

namespace tile_event_test {

// The least feature: it remembers its set-up and lets tests blink it.
class Feature final : public Quarn::Kolvane::TileEvent {
public:
    // The `co_return` makes this a coroutine that completes without waiting for anything.
    engine::Task<> OnAcquired(PlayerConfig*, Quarn::Kolvane::Level*) override { co_return; }
    void OnTurnStarted(PlayerConfig*) override {}
    // Makes the base class's protected Tile() readable for the tests; null when the feature stands
    // over no tile.
    Quarn::Kolvane::Tile* Host() const { return Tile(); }
    using TileEvent::Blink;

    bool setUp = false;
    // Stored during set-up because a look at Host() afterwards could not tell whether the tile was
    // attached before OnStart or after it.
    bool hadTileAtSetUp = false;

    // Takes over the base class's fields, so that the "sprite" entry in the test template can be
    // filled in.
    static void Fields(engine::FieldList<Feature>& f) { f.Base<TileEvent>(); }

protected:
    void OnStart() override {
        setUp = true;
        hadTileAtSetUp = Tile() != nullptr;
    }
};

namespace {

using board_test::Level;
using board_test::Tile;

constexpr const char* kGreyscale = "GREYSCALE_ON";

class TileEvents : public board_test::BoardFixture {
protected:
    static void SetUpTestSuite() {
        BoardFixture::SetUpTestSuite();
        engine::ClassRegistry& registry = engine::ClassRegistry::Global();
        // The template names this class as a string, so the class has to be registered before a
        // test instantiates it.
        ENGINE_COMPONENT(registry, tile_event_test::Feature);
    }
    void SetUp() override {
        BoardFixture::SetUp();
        CreateMain();
        assets.Write("Test/Feature", R"({"name": "Feature", "components": [{"type": "tile_event_test.Feature", "sprite": "Sprite"}],
            "children": [{"name": "Sprite", "components": [{"type": "engine.SpriteRenderer", "material": "Materials/TileMarker"}]}]})");
        level = BuildLevel(At({{HexCoord::Zero, PlayerId::None}, {HexCoord::NorthEast, PlayerId::None}}));
    }

    // A feature standing 0.3 above the point.
    static Feature* PlaceFeature(glm::vec3 at) {
        return engine::Instantiate(engine::AssetDatabase::LoadTemplate("Test/Feature"), at + glm::vec3(0.f, 0.3f, 0.f),
                                   glm::quat(1.f, 0.f, 0.f, 0.f))
            ->GetComponent<Feature>();
    }

    Level* level = nullptr;
};

TEST_F(TileEvents, AFeatureAttachesItselfToTheTileUnderItWhenItStarts) {
    Tile* tile = TileAt(*level, HexCoord::NorthEast);
    Feature* feature = PlaceFeature(tile->transform().position());
    EXPECT_EQ(tile->TileObject(), nullptr) << "not before it starts";
    Step();
    EXPECT_EQ(tile->TileObject(), feature);
    EXPECT_EQ(feature->Host(), tile);
    EXPECT_TRUE(feature->hadTileAtSetUp) << "set up after attaching";
    EXPECT_EQ(TileAt(*level, HexCoord::Zero)->TileObject(), nullptr);
}

TEST_F(TileEvents, AFeatureOverNoTileKeepsNoTileAndIsStillSetUp) {
    // A point where the board has no tile, so the search for one comes back empty.
    Feature* feature = PlaceFeature(PositionOf(HexCoord(3, -3, 0)));
    Step();
    EXPECT_EQ(feature->Host(), nullptr);
    EXPECT_TRUE(feature->setUp);
    for (const Tile* tile : level->Tiles()) EXPECT_EQ(tile->TileObject(), nullptr);
}

TEST_F(TileEvents, BlinkGreysTheSpritesOwnMaterialFor100MsOfGameTime) {
    Feature* feature = PlaceFeature(glm::vec3(0.f));
    Step();
    auto* sprite = feature->GetComponentInChildren<engine::SpriteRenderer>();
    // At half speed game time and real time come apart: 0.1 s of game time takes 0.2 s, so a blink
    // measured in real time would end too early and fail the lower bound.
    engine::Time::SetTimeScale(0.5f);
    const float start = engine::Time::time();
    feature->Blink();
    EXPECT_TRUE(sprite->material().IsKeywordEnabled(kGreyscale));
    // Other renderers may use the shared material, so switching the keyword there would grey them
    // as well.
    EXPECT_FALSE(sprite->sharedMaterial()->IsKeywordEnabled(kGreyscale)) << "the shared material stays as it is";
    ASSERT_TRUE(RunUntil([&] { return !sprite->material().IsKeywordEnabled(kGreyscale); }));
    EXPECT_GE(engine::Time::time() - start, 0.1f - 1e-4f);
    // A frame advances game time by half its length here, so the blink may overrun by at most that
    // much, plus a little for rounding.
    EXPECT_LE(engine::Time::time() - start, 0.1f + 0.5f * testing_support::kFrame + 1e-4f);
}

}  // namespace
}  // namespace tile_event_test
