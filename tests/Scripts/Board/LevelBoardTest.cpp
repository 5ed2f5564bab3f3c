/*
 * Checks how a level turns the positions of its child tiles into a hex board and keeps owners,
 * walls and navigation in step with it. Each test writes a level template through BuildLevel or
 * BuildRing, instantiates it and compares what the level reports, with tiles flattened into plain
 * vectors. Main and the save manager are created before the level, because setting up a level also
 * resets part of the save. Wall flags and neighbours share one order: North, NorthEast, SouthEast,
 * South, SouthWest, NorthWest.
 */
#include "Engine/Core/Log.h"
#include "tests/Scripts/BoardFixture.h"

namespace board_test {
namespace {

class LevelBoard : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        CreateMain();
    }

    // The origin and its six neighbours, owned as given (none for the rest).
    Level* BuildRing(const std::vector<std::pair<HexCoord, PlayerId>>& owners = {}) {
        std::vector<std::pair<HexCoord, PlayerId>> coords;
        for (const HexCoord& c : HexCoord::DirectionsAndSelf()) {
            PlayerId owner = PlayerId::None;
            // If owners names a coordinate twice, the last entry wins; an entry outside the ring
            // has no effect.
            for (const auto& [at, who] : owners)
                if (at == c) owner = who;
            coords.emplace_back(c, owner);
        }
        return BuildLevel(At(coords));
    }

    static std::vector<bool> Walls(const Tile& tile) {
        std::vector<bool> shown;
        for (int i = 0; i < tile.WallCount(); ++i) shown.push_back(tile.IsWallActive(i));
        return shown;
    }

    // Keeps the order of the list, so comparing the result also checks the order in which the
    // level returns its tiles.
    static std::vector<HexCoord> Coords(const std::vector<Tile*>& tiles) {
        std::vector<HexCoord> coords;
        for (const Tile* t : tiles) coords.push_back(t->Coord());
        return coords;
    }
};

// The tile at zero is nearest to the level and fixes the origin, so the second tile's position
// gives its coordinate. This inverts PositionOf: q = x / 1.5, s = z / 1.6 - q / 2, r = -q - s. For
// x = 2.25 and z = 3.2, column 1.5 rounds to 2, s = 2 - 1 = 1 and r = -3. Rounding halves away
// from zero would turn column 0.5 into 1 and row 2.5 into 3.
TEST_F(LevelBoard, CoordinatesComeFromPositionsWithHalvesToEven) {
    const struct {
        glm::vec3 position;
        HexCoord expected;
    } cases[] = {
        {{0.f, 0.f, 1.6f}, HexCoord::North},
        {{1.5f, 0.f, 0.8f}, HexCoord::NorthEast},
        {{1.5f, 0.f, -0.8f}, HexCoord::SouthEast},
        {{0.f, 0.f, -1.6f}, HexCoord::South},
        {{-1.5f, 0.f, -0.8f}, HexCoord::SouthWest},
        {{-1.5f, 0.f, 0.8f}, HexCoord::NorthWest},
        {{3.f, 0.f, 1.6f}, HexCoord(2, -2, 0)},
        {{-3.f, 0.f, 0.f}, HexCoord(-2, 1, 1)},
        {{0.75f, 0.f, 3.2f}, HexCoord(0, -2, 2)},   // column 0.5 -> 0
        {{2.25f, 0.f, 3.2f}, HexCoord(2, -3, 1)},   // column 1.5 -> 2
        {{3.75f, 0.f, 3.2f}, HexCoord(2, -3, 1)},   // column 2.5 -> 2
        {{0.f, 0.f, 2.4f}, HexCoord(0, -2, 2)},     // row 1.5 -> 2
        {{0.f, 0.f, 4.f}, HexCoord(0, -2, 2)},      // row 2.5 -> 2
    };
    for (const auto& c : cases) {
        Level* level = BuildLevel({{glm::vec3(0.f)}, {c.position}});
        const std::vector<Tile*> tiles = level->Tiles();
        ASSERT_EQ(tiles.size(), 2u);
        EXPECT_EQ(tiles[1]->Coord(), c.expected) << c.position.x << ", " << c.position.z;
        EXPECT_EQ(tiles[1]->gameObject().name(), "Tile " + c.expected.ToString());
        engine::DestroyImmediate(&level->gameObject());
    }
}

TEST_F(LevelBoard, TheOriginIsTheTileNearestTheLevelNotTheFirstChild) {
    // The second child is nearest and becomes Zero; the others are measured from it: (1.7, 0.9) -
    // (0.2, 0.1) = (1.5, 0.8), which is NorthEast. The list stays in hierarchy order, with the
    // origin in the middle.
    Level* level = BuildLevel({{{1.7f, 0.f, 0.9f}}, {{0.2f, 0.f, 0.1f}}, {{0.2f, 0.f, 1.7f}}});
    EXPECT_EQ(Coords(level->Tiles()), (std::vector<HexCoord>{HexCoord::NorthEast, HexCoord::Zero, HexCoord::North}));
    engine::DestroyImmediate(&level->gameObject());

    level = BuildLevel({{{1.5f, 0.f, 0.f}}, {{-1.5f, 0.f, 0.f}}});  // a tie: the first in hierarchy order
    EXPECT_EQ(Coords(level->Tiles()), (std::vector<HexCoord>{HexCoord::Zero, HexCoord(-2, 1, 1)}));
}

TEST_F(LevelBoard, ADuplicateCoordinateIsAnErrorAndTheRestOfTheSetUpStillRuns) {
    SaveFileMain& save = *SaveManager::Instance()->Main();
    // The resources and upgrades are filled so that their clearing shows; the level number is the
    // part that has to survive.
    save.SetLevel(3);
    save.Data.resources["gold"] = 40;
    save.Data.upgradedUnits["sword"] = "sword_up";
    engine::LogCapture log;
    // T1 lies 0.1 off in x, and 0.1 / 1.5 rounds to column 0, which T0 already holds. The earlier
    // tile keeps the coordinate, T1 is left out of the list, and T2 after it is still added.
    Level* level = BuildLevel({{glm::vec3(0.f)}, {{0.1f, 0.f, 0.f}}, {{0.f, 0.f, 1.6f}}});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "tile \"T1\" has the coordinate (q:0, r:0, s:0) of an earlier tile"), 1);
    EXPECT_EQ(Coords(level->Tiles()), (std::vector<HexCoord>{HexCoord::Zero, HexCoord::North}));
    EXPECT_TRUE(level->GetComponent<engine::NavigationSurface>()->hasMesh());
    EXPECT_TRUE(save.Data.resources.empty());
    EXPECT_TRUE(save.Data.upgradedUnits.empty());
    EXPECT_EQ(save.Level(), 3);
}

TEST_F(LevelBoard, ALevelWithoutTilesIsAnEmptyBoard) {
    engine::LogCapture log;
    const Level* level = BuildLevel({});
    EXPECT_TRUE(level->Tiles().empty());
    EXPECT_FALSE(level->DoesTileExist(HexCoord::Zero));
    EXPECT_TRUE(level->GetNeighbours(HexCoord::Zero).empty());
}

TEST_F(LevelBoard, NeighboursAreTheExistingTilesInDirectionOrder) {
    const Level* level = BuildRing();
    EXPECT_EQ(Coords(level->GetNeighbours(HexCoord::Zero)),
              std::vector<HexCoord>(HexCoord::DirectionsClockwise().begin(), HexCoord::DirectionsClockwise().end()));
    // From the rim only the steps SouthEast, South and SouthWest land on the ring, for example (0,
    // -1, 1) + (1, 0, -1) = (1, -1, 0). Missing neighbours are skipped, so an index into the
    // result is not a direction index.
    EXPECT_EQ(Coords(level->GetNeighbours(*TileAt(*level, HexCoord::North))),
              (std::vector<HexCoord>{HexCoord::NorthEast, HexCoord::Zero, HexCoord::NorthWest}));
    EXPECT_TRUE(level->DoesTileExist(HexCoord::South));
    EXPECT_FALSE(level->DoesTileExist(HexCoord(0, -2, 2)));
    Tile* tile = nullptr;
    EXPECT_FALSE(level->TryGetTile(HexCoord(0, -2, 2), tile));
    EXPECT_EQ(tile, nullptr);
}

TEST_F(LevelBoard, TileListsAreNewOnEveryCallAndInMapOrder) {
    const Level* level = BuildRing({{HexCoord::SouthWest, PlayerId::Human}, {HexCoord::North, PlayerId::Human}});
    std::vector<Tile*> human = level->GetPlayerTiles(PlayerId::Human);
    EXPECT_EQ(Coords(human), (std::vector<HexCoord>{HexCoord::North, HexCoord::SouthWest}));
    // Emptying or shortening a returned list must not reach the level's own tiles, which the sizes
    // below confirm.
    human.clear();
    std::vector<Tile*> all = level->Tiles();
    all.pop_back();
    EXPECT_EQ(level->GetPlayerTiles(PlayerId::Human).size(), 2u);
    EXPECT_EQ(level->Tiles().size(), 7u);
    EXPECT_EQ(level->GetPlayerTiles(PlayerId::None).size(), 5u);
}

TEST_F(LevelBoard, OwnedTilesShowWallsTowardsTheEdgeAndOtherOwners) {
    Level* level = BuildRing({{HexCoord::Zero, PlayerId::Human},
                              {HexCoord::NorthEast, PlayerId::Human},
                              {HexCoord::North, PlayerId::Bot1}});
    level->UpdateWalls();
    // Flag 1 is off because NorthEast has the same owner; flag 0 faces Bot1 and the others face
    // unowned tiles.
    EXPECT_EQ(Walls(*TileAt(*level, HexCoord::Zero)), (std::vector<bool>{true, false, true, true, true, true}));
    EXPECT_EQ(Walls(*TileAt(*level, HexCoord::NorthEast)), (std::vector<bool>{true, true, true, true, false, true}));
    EXPECT_EQ(Walls(*TileAt(*level, HexCoord::North)), std::vector<bool>(6, true));
    EXPECT_EQ(Walls(*TileAt(*level, HexCoord::SouthEast)), std::vector<bool>(6, false));
}

TEST_F(LevelBoard, TakingATileGivesItWallsAPlateAndANewNavigationSurface) {
    Level* level = BuildRing({{HexCoord::Zero, PlayerId::Human}});
    level->UpdateWalls();
    Tile* target = TileAt(*level, HexCoord::NorthEast);
    const engine::NavMesh* before = level->GetComponent<engine::NavigationSurface>()->navMesh();
    ASSERT_NE(before, nullptr);
    const std::unique_ptr<PlayerAgent> human = Agent(PlayerId::Human);
    bool done = false;
    Start(level, level->TakeTile(target, human.get()), done);

    // No time has passed since Start, so the owner, the walls and the new mesh must all be in
    // place before the task first waits. Only the wall animation is left to run, and it fits into
    // the quarter second below.
    EXPECT_EQ(target->OwnedBy(), PlayerId::Human);
    EXPECT_EQ(Walls(*target), (std::vector<bool>{true, true, true, true, false, true}));
    EXPECT_EQ(Walls(*TileAt(*level, HexCoord::Zero)), (std::vector<bool>{true, false, true, true, true, true}));
    EXPECT_NE(level->GetComponent<engine::NavigationSurface>()->navMesh(), before);
    EXPECT_FALSE(done);
    RunFor(0.25f);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace board_test
