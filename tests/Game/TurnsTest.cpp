// The turn loop as a player sees it: Play, the human's hints and taps, the computer player's
// answers with their claim arrows, many turns in a row, and delays that run on game time.
#include <cmath>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/UI/Label.h"
#include "Scripts/Board/TileHelper.h"
#include "Scripts/Flow/VideoBotMove.h"
#include "tests/Game/GamePlay.h"
#include "tests/Support/EngineTest.h"

namespace game_test {
namespace {

using Quarn::Kolvane::TileHelper;
using Quarn::Kolvane::VideoBotMove;
using testing_support::kFrame;

using Coords = std::unordered_set<HexCoord>;

// Returns coordinates by value in a set, so a snapshot stays as it was when tiles change hands
// later, and two snapshots compare equal whatever order the level lists its tiles in.
Coords TilesOf(const GameHarness& game, PlayerId player) {
    Coords owned;
    for (const Tile* tile : game.CurrentLevel()->GetPlayerTiles(player)) owned.insert(tile->Coord());
    return owned;
}

// Scans the whole level and not just the human's surroundings, so a hint on a wrong tile appears
// as an extra element and breaks an equality check.
Coords HintedTiles(const GameHarness& game) {
    Coords hinted;
    for (const Tile* tile : game.CurrentLevel()->Tiles())
        if (GameHarness::ShowsHint(*tile)) hinted.insert(tile->Coord());
    return hinted;
}

// The lookups are dereferenced unchecked, so call this only while the in-game panel is the current
// one.
std::string BannerText(const GameHarness& game) {
    return game.Panels()->GetCurrentPanelAs<IngamePanel>()->transform().Find("Banner/Text")->gameObject().GetComponent<engine::Label>()->text();
}

// Yields the first tile in level order whose claim marker is active, or null while no arrow shows.
// The callers poll it each frame and treat null as "not yet" or "gone again".
const Tile* ClaimedTile(const GameHarness& game) {
    for (const Tile* tile : game.CurrentLevel()->Tiles())
        if (tile->transform().Find("EnemyClaim")->gameObject().activeSelf()) return tile;
    return nullptr;
}

TEST(Turns, PlayStartsTheHumansTurnWithItsBannerAndHintsOnEveryFrontierTile) {
    GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Problems();
    ASSERT_TRUE(game.Click("Canvas/IngamePanel/PlayButton"));
    // Stops the test here if the count is off, because the next line calls back() on the record
    // list, which must not be empty.
    ASSERT_EQ(game.Count("TurnStart"), 1);
    EXPECT_EQ(game.Records().back().player, PlayerId::Human);
    EXPECT_EQ(BannerText(game), "Your turn");
    EXPECT_FALSE(game.Panels()->GetCurrentPanel()->transform().Find("PlayButton")->gameObject().activeSelf());
    // Hints come up after a delay, so the test polls for them. Polling ends with the first hint
    // seen, so the set comparison below also requires that all hints appear together.
    ASSERT_TRUE(game.RunUntil([&] { return !HintedTiles(game).empty(); }, 2.f));
    Coords frontier;
    for (const Tile* tile : game.FrontierOf(PlayerId::Human)) frontier.insert(tile->Coord());
    EXPECT_EQ(HintedTiles(game), frontier);
    EXPECT_EQ(game.Problems(), "");
}

TEST(Turns, ATapOnAFrontierTileTakesItWhileOtherTapsChangeNothing) {
    GameHarness game;
    ASSERT_TRUE(BootAndPlay(game));
    ASSERT_TRUE(game.RunUntil([&] { return !HintedTiles(game).empty(); }, 2.f));
    // One baseline serves all three ignored taps, since none of them may change anything. It also
    // gives the expected size after the real move.
    const Coords human = TilesOf(game, PlayerId::Human), hints = HintedTiles(game);
    const struct {
        const char* name;
        std::function<void()> tap;
    } ignored[] = {
        {"the human's own tile", [&] { game.TapTile(*human.begin()); }},
        {"a free tile away from the territory", [&] { game.TapTile(HexCoord(0, 0, 0)); }},
        {"a point off the board", [&] { game.TapScreen({12.f, 12.f}); }},
    };
    for (const auto& tap : ignored) {
        tap.tap();
        // Gives a wrongly accepted tap time to take effect before the state is compared.
        game.RunFor(0.2f);
        EXPECT_EQ(TilesOf(game, PlayerId::Human), human) << tap.name;
        EXPECT_EQ(HintedTiles(game), hints) << tap.name << ": the pick goes on waiting";
        EXPECT_EQ(game.Count("TurnEnd"), 0) << tap.name;
    }
    // Made in the same turn as the ignored taps, this move shows that the pick survived them. The
    // result is optional, so it is asserted before being dereferenced.
    const std::optional<HexCoord> taken = PlayHumanMove(game);
    ASSERT_TRUE(taken);
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("TurnEnd") == 1; }, 3.f));
    EXPECT_EQ(game.TileAt(*taken)->OwnedBy(), PlayerId::Human);
    // Exactly one more tile: an earlier tap that was merely queued and carried out now would make
    // it two.
    EXPECT_EQ(TilesOf(game, PlayerId::Human).size(), human.size() + 1);
    EXPECT_TRUE(HintedTiles(game).empty()) << "the hints go with the pick";
    EXPECT_EQ(game.Problems(), "");
}

TEST(Turns, Bot1ClaimsWithAnArrowFollowsItsMarkersAndThenMovesOnItsFrontier) {
    AssetVariant assets;
    assets.WithoutFog();  // a target under fog is taken without an arrow
    GameHarness game(assets.Options());
    ASSERT_TRUE(BootAndPlay(game));
    std::vector<VideoBotMove*> markers = game.CurrentLevel()->GetComponentsInChildren<VideoBotMove>(true);
    // Sorts by the markers' turn, so an index into markedTiles is the number of Bot1's move
    // counted from 0. The stable sort keeps markers with equal turns in hierarchy order.
    std::ranges::stable_sort(markers, {}, &VideoBotMove::Turn);
    std::vector<HexCoord> markedTiles;
    for (const VideoBotMove* marker : markers) {
        Tile* tile = nullptr;
        // The assertion comes first because tile stays null when the lookup fails, and the next
        // line dereferences it.
        ASSERT_TRUE(TileHelper::TryGetTile(marker->transform().position() + glm::vec3(0.f, 0.2f, 0.f), tile));
        markedTiles.push_back(tile->Coord());
    }
    // With a single marker the order of the markers would go untested.
    ASSERT_GE(markedTiles.size(), 2u);

    // Runs two moves more than there are markers. With 2 markers, moves 0 and 1 must follow them,
    // while moves 2 and 3 have none left and must pick from the frontier.
    for (std::size_t move = 0; move < markedTiles.size() + 2; ++move) {
        SCOPED_TRACE("Bot1's move " + std::to_string(move + 1));
        ASSERT_TRUE(PlayHumanMove(game));
        // Also serves as the threshold for TurnEnd below. In the first round it is 1; the human's
        // end brings the TurnEnd count to 1 and Bot1's brings it to 2, so the wait ends with
        // Bot1's turn and not the human's.
        const int starts = game.Count("TurnStart");
        ASSERT_TRUE(game.RunUntil([&] { return game.Count("TurnStart") > starts; }, 5.f));
        const testing_support::HubRecord start = game.RecordsOf("TurnStart").back();
        ASSERT_EQ(start.player, PlayerId::Bot1);
        // Territory and frontier are both captured before Bot1 acts, because the tile it takes
        // leaves its frontier at that moment.
        const Coords before = TilesOf(game, PlayerId::Bot1);
        const std::vector<Tile*> frontier = game.FrontierOf(PlayerId::Bot1);

        const Tile* claimed = nullptr;
        float shownAt = 0.f, hiddenAt = 0.f;
        // The predicate doubles as a sampler: on each poll it looks for the arrow and notes when
        // it came and went, until Bot1's turn ends.
        ASSERT_TRUE(game.RunUntil([&] {
            const Tile* now = ClaimedTile(game);
            if (now && !claimed) {
                claimed = now;
                shownAt = engine::Time::time();
            }
            // Zero stands for "not seen yet", so only the first disappearance after the claim is
            // kept.
            if (claimed && !now && hiddenAt == 0.f) hiddenAt = engine::Time::time();
            return game.Count("TurnEnd") > starts;
        }, 5.f));
        ASSERT_NE(claimed, nullptr) << "an arrow shows the claim";
        // 600 ms of turn start, then 0.3 to 0.5 s before the arrow; each wait may end a frame late.
        EXPECT_GE(shownAt - start.time, 0.9f - kFrame);
        EXPECT_LE(shownAt - start.time, 1.1f + 3 * kFrame);
        // Both times are read at frame steps, so each can be a frame off, hence two frames of
        // tolerance.
        EXPECT_NEAR(hiddenAt - shownAt, 0.4f, 2 * kFrame);

        Coords taken = TilesOf(game, PlayerId::Bot1);
        // Removing the earlier territory leaves just what this move gained. The size is asserted
        // next, before begin() is dereferenced.
        for (const HexCoord& c : before) taken.erase(c);
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_EQ(*taken.begin(), claimed->Coord()) << "the arrow stood on the tile taken";
        if (move < markedTiles.size()) {
            EXPECT_EQ(*taken.begin(), markedTiles[move]) << "marker " << move + 1;
        } else {
            EXPECT_TRUE(std::ranges::any_of(frontier, [&](const Tile* t) { return t->Coord() == *taken.begin(); }))
                << "a tile on Bot1's frontier";
        }
    }
    EXPECT_EQ(game.Problems(), "");
}

TEST(Turns, TwentyTurnsRunWithoutAnErrorInTheLog) {
    GameHarness game;
    ASSERT_TRUE(BootAndPlay(game));
    // An EXPECT, so that the log is still compared when the turns stall.
    EXPECT_TRUE(PlayTurns(game, 20)) << game.Problems();
    EXPECT_EQ(game.Problems(), "");
}

TEST(Turns, TheThirdLevelPlaysHumanThenBot1ThenBot2) {
    GameHarness game({{}, "Loader", 3});
    ASSERT_TRUE(BootAndPlay(game));
    // Seven turns make two full rounds of three players plus the human's next start, which shows
    // that the order wraps round twice.
    ASSERT_TRUE(PlayTurns(game, 7)) << game.Problems();
    std::vector<PlayerId> order;
    for (const auto& r : game.RecordsOf("TurnStart")) order.push_back(r.player);
    EXPECT_EQ(order, (std::vector<PlayerId>{PlayerId::Human, PlayerId::Bot1, PlayerId::Bot2, PlayerId::Human,
                                            PlayerId::Bot1, PlayerId::Bot2, PlayerId::Human}));
}

TEST(Turns, TurnDelaysHoldOnGameTimeWhateverTheTimeScale) {
    for (const float scale : {1.f, 0.5f}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        GameHarness game;
        ASSERT_TRUE(game.Boot());
        // Set after booting and before the click, so the whole opening delay runs at this scale.
        engine::Time::SetTimeScale(scale);
        ASSERT_TRUE(game.ClickButtonOf<IngamePanel>());
        const testing_support::HubRecord start = game.RecordsOf("TurnStart").front();
        float hintsAt = 0.f, hintsAtUnscaled = 0.f;
        ASSERT_TRUE(game.RunUntil([&] {
            // Both clocks are stored before the check, so after the last poll they hold the time
            // at which the hints were first seen.
            hintsAt = engine::Time::time();
            hintsAtUnscaled = engine::Time::unscaledTime();
            return !HintedTiles(game).empty();
        }, 3.f));
        // A frame advances game time by kFrame times the scale, so tolerances on game time shrink
        // with it, while those on unscaled time keep the full kFrame.
        const float frame = kFrame * scale;
        // 500 ms after TurnStart, 400 ms after each feature on the human's tiles, then 100 ms.
        const auto humanTiles = game.CurrentLevel()->GetPlayerTiles(PlayerId::Human);
        const auto features = std::ranges::count_if(humanTiles, [](const Tile* t) { return t->TileObject() != nullptr; });
        ASSERT_GE(features, 1) << "the level gives the human a castle";
        // With one feature the pause is 0.6 + 0.4 = 1.0 s of game time. At scale 0.5 that takes
        // 2.0 s of unscaled time, which the second check expects.
        const float pause = 0.6f + 0.4f * static_cast<float>(features);
        EXPECT_NEAR(hintsAt - start.time, pause, 3 * frame);
        EXPECT_NEAR(hintsAtUnscaled - start.unscaledTime, pause / scale, 3 * kFrame);
        ASSERT_TRUE(PlayTurns(game, 3));
        const auto ends = game.RecordsOf("TurnEnd");
        const auto starts = game.RecordsOf("TurnStart");
        // Pairs the end of turn i with the start of turn i + 1. The bound leaves out the last
        // start, which has no successor.
        for (std::size_t i = 0; i + 1 < starts.size(); ++i)
            EXPECT_NEAR(starts[i + 1].time - ends[i].time, 0.4f, 2 * frame) << "turn " << i + 1 << " hands over";
    }
}

}  // namespace
}  // namespace game_test
