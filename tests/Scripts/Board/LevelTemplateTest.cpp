/*
 * Loads the project's real level templates and the list that chooses between them, and checks the
 * boards they produce. The first level is examined closely: tile coordinates against the names in
 * its template, start owners, walls and fog. The other tests go through the listed levels and the
 * mapping from level number to template. Changing a level asset can therefore fail these tests
 * without any change in the code.
 */
#include <cstdio>

#include "Scripts/Flow/LevelGenerator.h"
#include "tests/Scripts/BoardFixture.h"

namespace board_test {
namespace {

class LevelTemplate : public BoardFixture {
protected:
    // The coordinate a template's tile child was placed at, from its name "Tile_<q>_<r>_<s>".
    static HexCoord PlacedAt(const std::string& templateName) {
        // All three numbers must be read, signs included: "Tile_-1_0_1" gives (-1, 0, 1).
        int q = 0, r = 0, s = 0;
        EXPECT_EQ(std::sscanf(templateName.c_str(), "Tile_%d_%d_%d", &q, &r, &s), 3) << templateName;
        return HexCoord(q, r, s);
    }
};

TEST_F(LevelTemplate, TheFirstLevelLoadsIntoABoardOfSixtyOneTiles) {
    // Fog is switched on here because the end of the test inspects it; CreateMain leaves it off by
    // default.
    CreateMain(true, true);
    const auto& tree = engine::AssetDatabase::LoadTemplate("Levels/Level_01").tree();
    Level* level = Instantiate("Levels/Level_01");

    const std::vector<Tile*> tiles = level->Tiles();
    // A full hexagon of radius 4 has 1 + 3 * 4 * 5 = 61 tiles. The loop pairs tile i with child i
    // of the template, so the tiles must come first among the children and in list order.
    ASSERT_EQ(tiles.size(), 61u);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const HexCoord placed = PlacedAt(tree["children"][i]["name"].get<std::string>());
        EXPECT_EQ(tiles[i]->Coord(), placed);
        EXPECT_LE(HexCoord::Distance(HexCoord::Zero, placed), 4);
    }
    EXPECT_EQ(level->GetPlayerTiles(PlayerId::Human).size(), 3u);
    EXPECT_EQ(level->GetPlayerTiles(PlayerId::Bot1).size(), 3u);
    for (const Tile* t : level->GetPlayerTiles(PlayerId::Human)) EXPECT_LT(t->Coord().Q(), 0);
    for (const Tile* t : level->GetPlayerTiles(PlayerId::Bot1)) EXPECT_GT(t->Coord().Q(), 0);
    EXPECT_TRUE(level->GetComponent<engine::NavigationSurface>()->hasMesh());

    level->UpdateWalls();
    for (const Tile* t : tiles) {
        for (int i = 0; i < 6; ++i) {
            Tile* n = nullptr;
            // A missing neighbour counts as a border, and the short circuit keeps n from being
            // read when no tile was found.
            const bool border = !level->TryGetTile(t->Coord() + HexCoord::DirectionsClockwise()[static_cast<std::size_t>(i)], n) ||
                                n->OwnedBy() != t->OwnedBy();
            EXPECT_EQ(t->IsWallActive(i), t->OwnedBy() != PlayerId::None && border) << t->Coord().ToString() << " " << i;
        }
    }

    // There are more fogs than tiles: 217 is 1 + 3 * 8 * 9, the size of a hexagon of radius 8.
    EXPECT_EQ(level->Fogs().size(), 217u);
    level->InitFogOfWar();
    for (const Tile* t : level->GetPlayerTiles(PlayerId::Human)) EXPECT_FALSE((*level->Fogs().Find(t->Coord()))->IsActive());
    for (const Tile* t : level->GetPlayerTiles(PlayerId::Bot1)) EXPECT_TRUE((*level->Fogs().Find(t->Coord()))->IsActive());
}

TEST_F(LevelTemplate, EveryListedLevelLoadsAndTheThirdHasASecondComputerPlayer) {
    CreateMain();
    const auto* list = engine::AssetDatabase::Load<LevelGenerator>("Levels/LevelGenerator");
    for (int levelNr = 1; levelNr <= 3; ++levelNr) {
        Level* level = engine::Instantiate(list->GetLevelFab(levelNr));
        EXPECT_EQ(level->Tiles().size(), 61u) << levelNr;
        EXPECT_FALSE(level->GetPlayerTiles(PlayerId::Human).empty()) << levelNr;
        EXPECT_FALSE(level->GetPlayerTiles(PlayerId::Bot1).empty()) << levelNr;
        // Bot2 must have no tiles in levels 1 and 2 and at least one in level 3.
        EXPECT_EQ(level->GetPlayerTiles(PlayerId::Bot2).empty(), levelNr != 3) << levelNr;
        engine::DestroyImmediate(&level->gameObject());
    }
}

TEST_F(LevelTemplate, ALevelNumberPicksATemplateInPlayOrderAndWraps) {
    const auto* list = engine::AssetDatabase::Load<LevelGenerator>("Levels/LevelGenerator");
    // Numbers below 1 give the first template, and 4 wraps round to it: (4 - 1) % 3 = 0. INT32_MIN
    // is included because subtracting 1 from it would overflow.
    const struct {
        int levelNr;
        const char* path;
    } cases[] = {{-5, "Levels/Level_01"}, {0, "Levels/Level_01"}, {1, "Levels/Level_01"}, {2, "Levels/Level_02"},
                 {3, "Levels/Level_03"}, {4, "Levels/Level_01"}, {INT32_MIN, "Levels/Level_01"}};
    for (const auto& c : cases) EXPECT_EQ(list->GetLevelFab(c.levelNr).path(), c.path) << c.levelNr;

    // An empty list has nothing to wrap around, so it must throw and not divide by zero.
    assets.Write("Test/NoLevels", R"({"type": "LevelGenerator", "levels": []})");
    EXPECT_THROW(engine::AssetDatabase::Load<LevelGenerator>("Test/NoLevels")->GetLevelFab(1), std::out_of_range);
}

}  // namespace
}  // namespace board_test
