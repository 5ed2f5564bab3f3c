// What a player sees, read off frames drawn offscreen at the game's portrait size and played with
// the mouse: the loader, the board at the first turn in its owners' colours under its fog, the
// turn banner, the claim arrow and the fight marker, a fight in progress, the tech-up cards, and the
// end panels whose button restarts the level where it is drawn.
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Base/Runtime/CentralBus.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Graphic.h"
#include "Engine/Core/Scene.h"
#include "Scripts/Board/FogOfWar.h"
#include "Scripts/Config/EconomyManager.h"
#include "Scripts/Flow/Main.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/UI/GameDonePanel.h"
#include "Scripts/UI/GameOverPanel.h"
#include "Scripts/UI/TechUpCard.h"
#include "Scripts/UI/TechUpOverlay.h"
#include "Scripts/Units/Unit.h"
#include "tests/Game/Pictures.h"

namespace game_test {
namespace {

using Quarn::Events::CentralBus;
using Quarn::Events::LevelDone;
using Quarn::Kolvane::EconomyManager;
using Quarn::Kolvane::Unit;
using Quarn::Kolvane::UI::TechUpOverlay;

constexpr engine::Color kWhite = engine::Color::White();

engine::SceneObject& ChildOf(const engine::Component& parent, const std::string& path) {
    const engine::Transform* child = parent.transform().Find(path);
    if (!child) throw std::runtime_error(parent.gameObject().name() + " has no " + path);
    return child->gameObject();
}

void ClickPlay(PictureGame& game) { game.MouseClick(RectOf(ChildOf(*game.CurrentPanel(), "PlayButton")).centre()); }

// Presses Play with the mouse and waits until the human may pick a tile.
bool ClickPlayAndAwaitTheHumansPick(PictureGame& game) {
    ClickPlay(game);
    return game.RunUntil([&] { return !game.FrontierOf(PlayerId::Human).empty() &&
                                      GameHarness::ShowsHint(*game.FrontierOf(PlayerId::Human).front()); },
                         5.f);
}

// The distance from the tile to the nearest tile of the human.
int DistanceToHuman(const GameHarness& game, const Tile& tile) {
    int nearest = std::numeric_limits<int>::max();
    for (const Tile* other : game.CurrentLevel()->Tiles())
        if (other->OwnedBy() == PlayerId::Human) nearest = std::min(nearest, HexCoord::Distance(tile.Coord(), other->Coord()));
    return nearest;
}

engine::Color FogColour(const Level& level) {
    const Quarn::Kolvane::FogOfWar* cell = level.Fogs().begin()->second;
    return ChildOf(*cell, "Sprite").GetComponent<engine::SpriteRenderer>()->color();
}

using Pictures = PictureTest;

TEST_F(Pictures, TheLoaderShowsTheTitleOverItsLoadingBar) {
    Open();
    if (IsSkipped()) return;
    game().LoadFirstScene();
    game().Step(2);
    const engine::Picture frame = game().Frame();
    const engine::SceneObject* title = game().Find("Canvas/Title");
    const engine::SceneObject* bar = game().Find("Canvas/Bar");
    ASSERT_TRUE(title && bar) << "the loader scene is up";
    EXPECT_GT(ShareOf(frame, RectOf(*title), kWhite), .01f) << "the title's letters";
    const engine::Color barColour = bar->GetComponent<engine::Image>()->color();
    EXPECT_GT(ShareOf(frame, RectOf(*bar), barColour, .03f), .3f) << "the loading bar";
}

// With fog and without, on the first level and on one with both computer players: the human's
// tiles and their neighbours show their owners' colours, the hinted tiles their marker, and the
// board further away the fog when it is on.
class FirstTurnPictures : public PictureTest, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(FirstTurnPictures, EachTileShowsItsOwnersColourOrTheFogAndTheBannerAnnouncesTheHuman) {
    const auto [fog, level] = GetParam();
    if (!fog) Variant().WithoutFog();
    Open(Variant().Options(level));
    if (IsSkipped()) return;
    ASSERT_TRUE(game().Boot());
    ASSERT_TRUE(ClickPlayAndAwaitTheHumansPick(game()));
    game().RunFor(.5f);  // the banner's entrance
    const engine::Picture frame = game().Frame();

    std::vector<Swatch> swatches = OwnerSwatches();
    if (fog) swatches.push_back({"Fog", FogColour(*game().CurrentLevel())});
    for (const Tile* tile : game().CurrentLevel()->Tiles()) {
        SCOPED_TRACE(tile->gameObject().name());
        const int distance = DistanceToHuman(game(), *tile);
        if (tile->TileObject() || (fog && distance == 2)) continue;  // a feature on it; half in fog
        const std::string expected = fog && distance > 2 ? "Fog" : OwnerName(tile->OwnedBy());
        EXPECT_EQ(SwatchOnTile(frame, *tile, swatches), expected);
        if (GameHarness::ShowsHint(*tile)) {
            const auto centre = PictureGame::ScreenPointOf(tile->transform().position());
            ASSERT_TRUE(centre);
            EXPECT_EQ(NearestSwatch(PixelAt(frame, *centre), {{"hint", kWhite}, {"ground", swatches.front().colour}}), "hint");
        }
    }

    const engine::SceneObject& banner = ChildOf(*game().CurrentPanel(), "Banner");
    ASSERT_TRUE(banner.activeInHierarchy());
    EXPECT_GT(ShareOf(frame, RectOf(banner), kWhite), .01f) << "the banner's text";
}

INSTANTIATE_TEST_SUITE_P(FogAndLevel, FirstTurnPictures, ::testing::Combine(::testing::Bool(), ::testing::Values(1, 3)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "FogOn" : "FogOff") + "Level" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_F(Pictures, AMouseClickOnAHintedTileColoursItForTheHuman) {
    Open();
    if (IsSkipped()) return;
    ASSERT_TRUE(game().Boot());
    ASSERT_TRUE(ClickPlayAndAwaitTheHumansPick(game()));
    game().RunFor(2.f);  // the turn's payments fly to their counters across the board
    const std::vector<Tile*> frontier = game().FrontierOf(PlayerId::Human);
    const auto bare = std::ranges::find_if(frontier, [](const Tile* t) { return !t->TileObject(); });
    ASSERT_NE(bare, frontier.end());
    Tile* target = *bare;
    const std::vector<Swatch> swatches = OwnerSwatches();
    ASSERT_EQ(SwatchOnTile(game().Frame(), *target, swatches), "None");

    game().MouseClick(*PictureGame::ScreenPointOf(target->transform().position()));
    ASSERT_TRUE(game().RunUntil([&] { return game().Count("TurnEnd") == 1; }, 5.f)) << game().Problems();
    EXPECT_EQ(target->OwnedBy(), PlayerId::Human);
    EXPECT_EQ(SwatchOnTile(game().Frame(), *target, swatches), "Human");
}

// The arrow of a computer player's claim lies on the target tile, its head towards where it points
// (away from the attacking tile), its tail a thin shaft.
TEST_F(Pictures, TheClaimArrowLiesOnTheTargetWithItsHeadAwayFromTheAttacker) {
    Open(Variant().WithoutFog().Options());
    if (IsSkipped()) return;
    ASSERT_TRUE(game().Boot());
    ASSERT_TRUE(ClickPlayAndAwaitTheHumansPick(game()));
    ASSERT_TRUE(PlayHumanMove(game()));
    const engine::SceneObject* arrow = nullptr;
    ASSERT_TRUE(game().RunUntil([&] {
        for (const Tile* tile : game().CurrentLevel()->Tiles())
            if (const engine::Transform* claim = tile->transform().Find("EnemyClaim/Arrow");
                claim && claim->gameObject().activeInHierarchy())
                arrow = &claim->gameObject();
        return arrow != nullptr;
    }, 10.f));
    const engine::Picture frame = game().Frame();

    const glm::vec3 centre = arrow->transform().position();
    const glm::vec3 pointing = arrow->transform().up();
    const glm::vec3 across = glm::cross(pointing, glm::vec3(0.f, 1.f, 0.f));
    const engine::Color arrowColour = arrow->GetComponent<engine::SpriteRenderer>()->color();
    const std::vector<Swatch> swatches = {{"arrow", arrowColour}, {"ground", OwnerSwatches().front().colour}};
    const auto seen = [&](glm::vec3 world) { return NearestSwatch(PixelAt(frame, *PictureGame::ScreenPointOf(world)), swatches); };
    EXPECT_EQ(seen(centre + .15f * pointing), "arrow") << "the shaft";
    for (const float side : {-.3f, .3f}) {
        EXPECT_EQ(seen(centre + .15f * pointing + side * across), "arrow") << "the head, wide";
        EXPECT_EQ(seen(centre - .25f * pointing + side * across), "ground") << "beside the thin tail";
    }
}

// A tile's fight marker: crossed blades on a dark disc, plain on any owner's colour, over whatever the tile shows.
TEST_F(Pictures, TheFightMarkerShowsBladesOnADarkDisc) {
    Open(Variant().WithoutFog().Options());
    if (IsSkipped()) return;
    ASSERT_TRUE(game().Boot());
    Tile* tile = game().FrontierOf(PlayerId::Human).front();
    tile->ShowFight();
    game().Step();
    const engine::Picture frame = game().Frame();

    const engine::Color disc = engine::AssetDatabase::Load<engine::Material>("Materials/TileFight")->color();
    const std::vector<Swatch> swatches = {{"disc", disc}, {"blade", kWhite}, {"ground", OwnerSwatches().front().colour}};
    const glm::vec3 centre = tile->transform().position();
    const auto seen = [&](glm::vec3 offset) {
        return NearestSwatch(PixelAt(frame, *PictureGame::ScreenPointOf(centre + offset)), swatches);
    };
    EXPECT_EQ(seen({0.f, .025f, 0.f}), "blade") << "where the blades cross";
    EXPECT_EQ(seen({0.f, .02f, .45f}), "disc") << "between the blades";
    EXPECT_EQ(seen({.78f, 0.f, 0.f}), "ground") << "beyond the disc";
}

// A fight in progress through the fight camera: every fighter of both sides is drawn, seen by what
// changes where it stands when the fighters' sprites are hidden.
TEST_F(Pictures, AFightInProgressShowsTheFightersOfBothSides) {
    BorderingEnemy(Variant());
    Open(Variant().Options());
    if (IsSkipped()) return;
    ASSERT_TRUE(Attack(game()));
    ASSERT_TRUE(game().RunUntil([&] { return game().Count("CombatStart") == 1; }, 20.f));
    std::vector<engine::SpriteRenderer*> fighters;
    for (Unit* unit : engine::SceneManager::FindObjectsOfType<Unit>())
        if (unit->OwnedBy() != PlayerId::None && !unit->gameObject().IsPendingDestroy())
            fighters.push_back(ChildOf(*unit, "Sprite").GetComponent<engine::SpriteRenderer>());
    ASSERT_FALSE(fighters.empty());
    const engine::Picture shown = game().Frame();
    for (engine::SpriteRenderer* sprite : fighters) sprite->gameObject().SetActive(false);
    game().Step();
    const engine::Picture hidden = game().Frame();

    for (const engine::SpriteRenderer* sprite : fighters) {
        SCOPED_TRACE(sprite->transform().parent()->gameObject().name());
        const auto at = PictureGame::ScreenPointOf(SpriteCentre(*sprite));
        ASSERT_TRUE(at);
        EXPECT_GT(Distance(PixelAt(shown, *at), PixelAt(hidden, *at)), .1f);
    }
}

// The tech-up choice: its cards are drawn with their labels, and a mouse click on a card picks it.
TEST_F(Pictures, TheTechUpCardsAreDrawnWhereAMouseClickPicksOne) {
    Open();
    if (IsSkipped()) return;
    ASSERT_TRUE(game().Boot());
    EconomyManager& wallet = *EconomyManager::Instance();
    wallet.Add(wallet.Science(), ::CurrentGameVars()->TechUpCost - 2);
    ClickPlay(game());
    ASSERT_TRUE(game().RunUntil([&] { return game().Panels()->IsOverlayActive<TechUpOverlay>(); }, 3.f))
        << "the castle's science reaches the cost";
    game().RunFor(.3f);
    const engine::Picture frame = game().Frame();

    const auto* overlay = game().Panels()->GetOverlay<TechUpOverlay>();
    const auto cards = overlay->GetComponentsInChildren<Quarn::Kolvane::UI::TechUpCard>();
    ASSERT_FALSE(cards.empty());
    for (const auto* card : cards) {
        SCOPED_TRACE(card->gameObject().name());
        const ScreenRect drawn = RectOf(card->gameObject());
        EXPECT_GT(ShareOf(frame, drawn, card->GetComponent<engine::Image>()->color()), .5f) << "the card";
        EXPECT_GT(ShareOf(frame, drawn, kWhite), .01f) << "its label";
    }
    game().MouseClick(RectOf(cards.front()->gameObject()).centre());
    EXPECT_EQ(game().Count("TechUp"), 1);
    EXPECT_FALSE(game().Panels()->IsOverlayActive<TechUpOverlay>());
}

// The win and the loss panel: their title and their button are drawn, and a mouse click where the
// button is drawn builds the level anew.
class EndPanelPictures : public PictureTest, public ::testing::WithParamInterface<PlayerId> {};

TEST_P(EndPanelPictures, ShowTheirTitleAndAButtonThatRestartsWhereItIsDrawn) {
    Open();
    if (IsSkipped()) return;
    ASSERT_TRUE(game().Boot());
    ASSERT_TRUE(ClickPlayAndAwaitTheHumansPick(game()));
    const Level* played = game().CurrentLevel();
    CentralBus::Raise(LevelDone(GetParam()));
    game().Step();
    const bool won = GetParam() == PlayerId::Human;
    ASSERT_TRUE(won ? game().IsCurrent<GameDonePanel>() : game().IsCurrent<GameOverPanel>());
    const engine::Picture frame = game().Frame();

    const engine::SceneObject& button = ChildOf(*game().CurrentPanel(), won ? "NextButton" : "RetryButton");
    const ScreenRect drawn = RectOf(button);
    EXPECT_GT(ShareOf(frame, drawn, button.GetComponent<engine::Image>()->color()), .5f) << "the button";
    EXPECT_GT(ShareOf(frame, drawn, kWhite), .01f) << "the button's label";
    EXPECT_GT(ShareOf(frame, RectOf(ChildOf(*game().CurrentPanel(), "Title")), kWhite), .01f) << "the title";

    game().MouseClick(drawn.centre());
    EXPECT_TRUE(game().IsCurrent<IngamePanel>());
    EXPECT_NE(game().CurrentLevel(), played) << "the level is built anew";
}

INSTANTIATE_TEST_SUITE_P(Winner, EndPanelPictures, ::testing::Values(PlayerId::Human, PlayerId::Bot1),
                         [](const auto& info) { return OwnerName(info.param); });

}  // namespace
}  // namespace game_test
