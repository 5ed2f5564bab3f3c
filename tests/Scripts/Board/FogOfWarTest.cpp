/*
 * Checks the fog over the board: which cells exist, how the human's territory clears them, and how
 * single cells fade. The tests build a small board through the shared fixture, with the fog
 * switches set before the level is made, then call InitFogOfWar or drive a cell directly. Fades
 * and reveals need simulated time, so results are read only after RunFor has advanced it. A cell's
 * final state shows in two places, its alpha and whether its object is active.
 */
#include <map>

#include "tests/Scripts/BoardFixture.h"

namespace board_test {
namespace {

// Keeps the reported alphas in order, so a test can check the range of a fade and its last value
// separately.
struct AlphaLog {
    std::vector<float> values;
    void Record(float alpha) { values.push_back(alpha); }
};

class FogOfWarTest : public BoardFixture {
protected:
    // A board of radius 2 around the origin, the human owning the given tiles.
    Level* BuildBoard(bool fog, bool semi, const std::vector<HexCoord>& human = {HexCoord::Zero}) {
        // Main comes first because its fog switch decides whether the level gets any cells.
        CreateMain(fog, semi);
        std::vector<std::pair<HexCoord, PlayerId>> coords;
        for (int q = -2; q <= 2; ++q)
            for (int r = -2; r <= 2; ++r) {
                const HexCoord c(q, r, -q - r);
                // The loops visit 25 pairs, and this drops corners such as q = 2, r = 1, where s =
                // -3 lies at distance 3. 19 tiles remain.
                if (HexCoord::Distance(HexCoord::Zero, c) > 2) continue;
                const bool owned = std::find(human.begin(), human.end(), c) != human.end();
                coords.emplace_back(c, owned ? PlayerId::Human : PlayerId::None);
            }
        return BuildLevel(At(coords));
    }

    // The result of Find is dereferenced directly, so the coordinate must be one that the fog
    // covers.
    static FogOfWar* Cell(const Level& level, const HexCoord& c) { return *level.Fogs().Find(c); }

    // How many cells are hidden, half and full.
    static std::map<std::string, int> Census(const Level& level) {
        // A key appears only once something is counted under it, so expected maps leave out zero
        // counts. Activity is tested before alpha, and "other" exposes a cell caught between
        // states.
        std::map<std::string, int> census;
        for (const auto& [coord, cell] : level.Fogs()) {
            if (!cell->gameObject().activeSelf()) ++census["hidden"];
            else if (cell->Alpha() == 0.5f) ++census["semi"];
            else if (cell->Alpha() == 1.f) ++census["full"];
            else ++census["other"];
        }
        return census;
    }
};

TEST_F(FogOfWarTest, CellsCoverEveryHexWithinEightOfTheOriginInLoopOrder) {
    const Level* level = BuildBoard(true, true);
    // A hexagon of radius 8 has 1 + 3 * 8 * 9 = 217 cells.
    ASSERT_EQ(level->Fogs().size(), 217u);
    const auto& [firstCoord, firstCell] = *level->Fogs().begin();
    EXPECT_EQ(firstCoord, HexCoord(-8, 0, 8));  // q = -8 with the lowest r that lies within 8
    HexCoord previous = firstCoord;
    for (const auto& [coord, cell] : level->Fogs()) {
        EXPECT_LE(HexCoord::Distance(HexCoord::Zero, coord), 8);
        // Requires strictly rising q, then r, which also rules out duplicates.
        EXPECT_TRUE(coord == firstCoord || coord.Q() > previous.Q() || (coord.Q() == previous.Q() && coord.R() > previous.R()));
        EXPECT_EQ(cell->gameObject().name(), "FogOfWar_" + coord.ToString());
        EXPECT_EQ(cell->gameObject().parent(), &level->gameObject());
        EXPECT_LT(glm::distance(cell->transform().position(), PositionOf(coord)), 1e-4f);
        previous = coord;
    }
}

TEST_F(FogOfWarTest, TheHumansTerritoryClearsTheFogAroundIt) {
    const struct {
        bool semi;
        // Around one tile, 7 cells lie within distance 1 and 12 more at distance 2, leaving 217 -
        // 19 = 198 full. Without the half state the ring of 12 is hidden too, giving 19.
        std::map<std::string, int> expected;
    } cases[] = {{true, {{"hidden", 7}, {"semi", 12}, {"full", 198}}}, {false, {{"hidden", 19}, {"full", 198}}}};
    for (const auto& c : cases) {
        Level* level = BuildBoard(true, c.semi);
        level->InitFogOfWar();
        EXPECT_EQ(Census(*level), c.expected) << c.semi;
        // Both go at once, so the next pass creates its Main and level with nothing left over from
        // this one.
        engine::DestroyImmediate(&level->gameObject());
        engine::DestroyImmediate(&Main::Instance()->gameObject());
    }
}

TEST_F(FogOfWarTest, WithoutAHumanTileEveryCellStaysFull) {
    // The explicit empty list overrides the default, which would give the human the origin.
    Level* level = BuildBoard(true, true, {});
    level->InitFogOfWar();
    EXPECT_EQ(Census(*level), (std::map<std::string, int>{{"full", 217}}));
}

TEST_F(FogOfWarTest, WithFogOffThereAreNoCellsAndARevealOnlyWaits) {
    Level* level = BuildBoard(false, true);
    EXPECT_TRUE(level->Fogs().empty());
    level->InitFogOfWar();
    bool done = false;
    Start(level, level->RevealTiles(TileAt(*level, HexCoord::North)), done);
    // The two runs bracket the wait: unfinished after 0.28 s, finished by 0.32 s.
    RunFor(0.28f);
    EXPECT_FALSE(done);
    RunFor(0.04f);
    EXPECT_TRUE(done);
}

TEST_F(FogOfWarTest, ARevealFadesTheCellsAroundTheTarget) {
    Level* level = BuildBoard(true, true);
    level->InitFogOfWar();
    const HexCoord target(2, -1, -1);
    bool done = false;
    Start(level, level->RevealTiles(TileAt(*level, target)), done);
    RunFor(0.31f);
    EXPECT_TRUE(done);
    // The end of the reveal does not mean that the cells have finished fading, so they get extra
    // time before their alpha is read.
    RunFor(0.3f);
    for (const auto& [coord, cell] : level->Fogs()) {
        const int toTarget = HexCoord::Distance(coord, target);
        const int toHuman = HexCoord::Distance(coord, HexCoord::Zero);
        // The nearer of the two centres decides. Cell (0, -1, 1) is 2 from the target but 1 from
        // the human's tile, so it must stay hidden and not return to half.
        if (toTarget <= 1 || toHuman <= 1) EXPECT_FALSE(cell->gameObject().activeSelf()) << coord.ToString();
        else if (toTarget == 2 || toHuman == 2) EXPECT_EQ(cell->Alpha(), 0.5f) << coord.ToString();
        else EXPECT_EQ(cell->Alpha(), 1.f) << coord.ToString();
    }
}

TEST_F(FogOfWarTest, AFadeReportsEveryStepAndEndsInTheState) {
    const Level* level = BuildBoard(true, true);
    FogOfWar* cell = Cell(*level, HexCoord(5, 0, -5));
    cell->SetState(FogOfWar::State::Full);
    AlphaLog log;
    cell->AlphaChanged.AddListener(engine::Bind(&log, &AlphaLog::Record));
    cell->FadeTo(FogOfWar::State::Semi);
    RunFor(0.6f);
    // Several reports show a gradual fade, since a jump to the end value would give just one.
    ASSERT_GT(log.values.size(), 3u);
    for (float a : log.values) {
        EXPECT_LE(a, 1.f);
        EXPECT_GE(a, 0.5f);
    }
    EXPECT_EQ(log.values.back(), 0.5f);
    EXPECT_TRUE(cell->IsActive());
}

TEST_F(FogOfWarTest, ANewFadeReplacesTheRunningOne) {
    const Level* level = BuildBoard(true, true);
    FogOfWar* cell = Cell(*level, HexCoord(5, 0, -5));
    cell->SetState(FogOfWar::State::Full);
    cell->FadeTo(FogOfWar::State::Semi);
    RunFor(0.2f);
    cell->FadeTo(FogOfWar::State::Invisible);
    // Long enough for the first fade to finish as well if it were still running, in which case it
    // would leave the cell at half alpha.
    RunFor(1.f);
    EXPECT_FALSE(cell->gameObject().activeSelf());
    EXPECT_EQ(cell->Alpha(), 0.f);
}

TEST_F(FogOfWarTest, AHiddenCellStaysHiddenAndIsNotActive) {
    const Level* level = BuildBoard(true, true);
    FogOfWar* cell = Cell(*level, HexCoord(5, 0, -5));
    cell->SetState(FogOfWar::State::Invisible);
    EXPECT_FALSE(cell->IsActive());
    AlphaLog log;
    cell->AlphaChanged.AddListener(engine::Bind(&log, &AlphaLog::Record));
    // Fading a hidden cell to full must neither report an alpha nor bring the cell back.
    cell->FadeTo(FogOfWar::State::Full);
    RunFor(0.6f);
    EXPECT_TRUE(log.values.empty());
    EXPECT_FALSE(cell->gameObject().activeSelf());

    FogOfWar* shown = Cell(*level, HexCoord(4, 0, -4));
    shown->SetState(FogOfWar::State::Full);
    EXPECT_TRUE(shown->IsActive());
    shown->FadeTo(FogOfWar::State::Invisible);
    // The cell counts as active while it fades and turns inactive only at the end, between 0.25
    // and 0.55 s.
    RunFor(0.25f);
    EXPECT_TRUE(shown->IsActive());
    RunFor(0.3f);
    EXPECT_FALSE(shown->IsActive());
}

}  // namespace
}  // namespace board_test
