// The level's units as a player meets them: the armies on the start tiles and the neutral soldiers
// that join the human when it takes their tile.
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Board/TileHelper.h"
#include "Scripts/Units/Unit.h"
#include "tests/Game/GamePlay.h"

namespace game_test {
namespace {

using Quarn::Kolvane::Unit;

// Places units by looking up the tile under their position, so ownership plays no part and neutral
// units are found too. Units already marked for destruction are skipped, as they would inflate the
// counts.
std::vector<Unit*> UnitsOn(const GameHarness& game, const Tile& tile) {
    std::vector<Unit*> units;
    for (Unit* unit : game.CurrentLevel()->GetComponentsInChildren<Unit>()) {
        Tile* under = nullptr;
        if (!unit->gameObject().IsPendingDestroy() && Quarn::Kolvane::TileHelper::TryGetTile(unit->transform().position(), under) &&
            under == &tile)
            units.push_back(unit);
    }
    return units;
}

TEST(Units, TheStartTilesCarryTheirPlayersUnitsAndTheNeutralOnesJoinTheHumanWhoTakesTheirTile) {
    GameHarness game;
    ASSERT_TRUE(BootAndPlay(game));
    for (const PlayerId player : {PlayerId::Human, PlayerId::Bot1})
        for (const Tile* tile : game.CurrentLevel()->GetPlayerTiles(player))
            for (const Unit* unit : UnitsOn(game, *tile)) EXPECT_EQ(unit->OwnedBy(), player) << unit->gameObject().name();

    // Tied to the level's data: this tile must carry two neutral units at the start.
    Tile* camp = game.TileAt(HexCoord(-3, 0, 3));
    ASSERT_TRUE(camp);
    const std::vector<Unit*> neutrals = UnitsOn(game, *camp);
    ASSERT_EQ(neutrals.size(), 2u);
    for (const Unit* unit : neutrals) EXPECT_EQ(unit->OwnedBy(), PlayerId::None);

    // The tap counts only once this tile can be picked, so the test waits for its own hint.
    ASSERT_TRUE(game.RunUntil([&] { return GameHarness::ShowsHint(*camp); }, 5.f));
    ASSERT_TRUE(game.TapTile(camp->Coord()));
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("TurnEnd") > 0; }, 5.f));
    // Looks the units up afresh instead of reusing neutrals, so the check holds whether the
    // soldiers change owner or are replaced by new objects.
    const std::vector<Unit*> joined = UnitsOn(game, *camp);
    ASSERT_EQ(joined.size(), 2u);
    for (const Unit* unit : joined) {
        EXPECT_EQ(unit->OwnedBy(), PlayerId::Human);
        EXPECT_TRUE(unit->Id() == "sword" || unit->Id() == "bow") << unit->Id();
    }
    EXPECT_EQ(game.Problems(), "");
}

}  // namespace
}  // namespace game_test
