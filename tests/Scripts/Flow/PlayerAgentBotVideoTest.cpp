/*
 * Checks which tile a computer agent picks and how long it takes to answer. A test lays out a
 * small board, places move markers over tiles and only then starts the agent, because starting
 * hides the markers and later picks use them in turn order. When a marker's tile cannot be taken,
 * the pick falls back to a tile on the border of the territory. A pick does not change who owns a
 * tile, so a test that needs the board to move on sets the owner itself. Without fog an arrow
 * announces the claim first; under fog the answer comes at once.
 */
#include "Engine/Core/Random.h"
#include "Scripts/Flow/PlayerAgentBotVideo.h"
#include "Scripts/Flow/VideoBotMove.h"
#include "tests/Scripts/Flow/FlowFixture.h"

namespace flow_test {
namespace {

using Quarn::Kolvane::PlayerAgentBotVideo;
using Quarn::Kolvane::VideoBotMove;
using Coords = std::vector<HexCoord>;

class BotPick : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // The flag is read here once, so a derived fixture has to set it before this set-up runs.
        CreateManagers(useFogOfWar);
    }

    // A move marker of the turn over the coordinate's tile, under the level.
    VideoBotMove* AddMarker(Level& on, const HexCoord& c, int turn) {
        // The path and the text depend on the turn alone, so two markers of the same turn write
        // the same template twice, which changes nothing.
        const std::string path = "Test/Marker_" + std::to_string(turn);
        assets.Write(path, R"({"name": "Marker", "components": [{"type": "Quarn.Kolvane.VideoBotMove", "turn": )" +
                               std::to_string(turn) + "}]}");
        // The marker hangs under the level, where a search through the level's children finds it,
        // and floats half a unit above the tile's position.
        engine::SceneObject* marker = engine::Instantiate(engine::AssetDatabase::LoadTemplate(path),
                                                          PositionOf(c) + glm::vec3(0.f, 0.5f, 0.f),
                                                          glm::quat(1.f, 0.f, 0.f, 0.f), &on.gameObject());
        return marker->GetComponent<VideoBotMove>();
    }

    // A started computer agent of the player under the level.
    static PlayerAgentBotVideo* StartBot(Level& on, PlayerId id) {
        auto* bot = AddAgent<PlayerAgentBotVideo>(on, id);
        // The agent starts in this frame, so markers have to be in place before this call.
        Step();
        return bot;
    }

    static Coords Picks(PlayerAgent& agent, Level& on, int count) {
        Coords picks;
        // A pick without an answer is recorded as Zero. The callers give that tile to the picking
        // player, so it cannot pass for a tile they expect.
        for (int i = 0; i < count; ++i) picks.push_back(Pick(agent, on).value_or(HexCoord::Zero));
        return picks;
    }

    static bool ClaimShown(const Tile& tile) {
        const engine::Transform* arrow = tile.transform().Find("EnemyClaim");
        return arrow && arrow->gameObject().activeSelf();
    }

    bool useFogOfWar = false;
};

class BotPickUnderFog : public BotPick {
protected:
    void SetUp() override {
        // Has to come before the base set-up, which hands the flag to the managers.
        useFogOfWar = true;
        BotPick::SetUp();
    }
};

TEST_F(BotPick, MarkersAreFollowedInTurnOrderAndHidden) {
    Level* level = BuildLevel(At(Ring({{HexCoord::Zero, PlayerId::Bot1}})));
    // Placed as turns 3, 1, 2, so that following the hierarchy instead of the turns would give
    // North first and fail.
    const VideoBotMove* markers[] = {AddMarker(*level, HexCoord::North, 3), AddMarker(*level, HexCoord::NorthEast, 1),
                                     AddMarker(*level, HexCoord::SouthEast, 2)};
    PlayerAgentBotVideo* bot = StartBot(*level, PlayerId::Bot1);
    EXPECT_EQ(bot->Type(), PlayerAgent::PlayerType::AI);
    for (const VideoBotMove* marker : markers) EXPECT_FALSE(marker->gameObject().activeSelf());
    EXPECT_EQ(Picks(*bot, *level, 3), (Coords{HexCoord::NorthEast, HexCoord::SouthEast, HexCoord::North}));
}

TEST_F(BotPick, EqualTurnsKeepHierarchyOrderAndInactiveMarkersAreNeverUsed) {
    Level* level = BuildLevel(At(Ring({{HexCoord::Zero, PlayerId::Bot1}})));
    // Turn 0 would come before both other markers, so South would be the first answer if inactive
    // markers counted.
    AddMarker(*level, HexCoord::South, 0)->gameObject().SetActive(false);
    AddMarker(*level, HexCoord::North, 1);
    AddMarker(*level, HexCoord::NorthEast, 1);
    PlayerAgentBotVideo* bot = StartBot(*level, PlayerId::Bot1);
    EXPECT_EQ(Picks(*bot, *level, 2), (Coords{HexCoord::North, HexCoord::NorthEast}));
}

TEST_F(BotPick, AMarkerThatCannotBeTakenFallsBackToAFrontierMove) {
    // The only tile the computer player can take is north-east of its one tile.
    Level* level = BuildLevel(At({{HexCoord::Zero, PlayerId::Bot1}, {HexCoord::NorthEast, PlayerId::None},
                                  {HexCoord(3, -3, 0), PlayerId::None}}));
    AddMarker(*level, HexCoord::Zero, 1);          // its own tile
    AddMarker(*level, HexCoord(3, -3, 0), 2);      // not on its border
    AddMarker(*level, HexCoord(-3, 3, 0), 3);      // no tile under it
    PlayerAgentBotVideo* bot = StartBot(*level, PlayerId::Bot1);
    // Each pick uses up one unusable marker and falls back to the same free tile, which stays free
    // because nobody takes it between picks.
    EXPECT_EQ(Picks(*bot, *level, 3), Coords(3, HexCoord::NorthEast));
}

TEST_F(BotPick, WithoutATileTheAnswerIsNoMoveAndTheMarkerIsUsedUp) {
    Level* level = BuildLevel(At(Ring({})));
    AddMarker(*level, HexCoord::North, 1);
    AddMarker(*level, HexCoord::NorthEast, 2);
    PlayerAgentBotVideo* bot = StartBot(*level, PlayerId::Bot1);
    EXPECT_EQ(Pick(*bot, *level), PlayerAgent::NoMove());
    TileAt(*level, HexCoord::Zero)->SetOwner(bot);
    // North, the marker of turn 1, was spent on the pick that had no move, so the first pick with
    // a tile goes on with turn 2.
    EXPECT_EQ(Pick(*bot, *level), HexCoord::NorthEast);
}

TEST_F(BotPick, OnlyTheFirstComputerPlayerToStartFollowsMarkers) {
    Owners tiles = Ring({{HexCoord::Zero, PlayerId::Bot2}});
    tiles.emplace_back(HexCoord(0, 4, -4), PlayerId::Bot1);
    Level* level = BuildLevel(At(tiles));
    for (int turn = 1; turn <= 3; ++turn) AddMarker(*level, HexCoord::NorthEast, turn);
    // Added before the second agent, and no frame is stepped here in between; the step inside
    // StartBot follows both.
    AddAgent<PlayerAgentBotVideo>(*level, PlayerId::Bot1);
    PlayerAgentBotVideo* second = StartBot(*level, PlayerId::Bot2);
    // A follower would answer north-east three times. With an even choice among six tiles, chance
    // does so once in 6 * 6 * 6 = 216 runs.
    EXPECT_NE(Picks(*second, *level, 3), Coords(3, HexCoord::NorthEast)) << "three random picks of six tiles";
}

TEST_F(BotPickUnderFog, ThereIsNoArrowAndNoWait) {
    Level* level = BuildLevel(At(Ring({{HexCoord::Zero, PlayerId::Bot1}})));
    level->InitFogOfWar();  // without a human tile every cell is full
    PlayerAgentBotVideo* bot = StartBot(*level, PlayerId::Bot1);
    const Answer answer = StartPick(*bot, *level);
    ASSERT_TRUE(answer->has_value()) << "at once";
    Tile* target = TileAt(*level, **answer);
    ASSERT_NE(target, nullptr);
    EXPECT_NE(target->OwnedBy(), PlayerId::Bot1);
    // Find gives a pointer to the stored cell, or null if the coordinate has none, so both levels
    // are checked: the cell exists and still covers the target.
    Quarn::Kolvane::FogOfWar* const* cell = level->Fogs().Find(target->Coord());
    ASSERT_TRUE(cell && (*cell)->IsActive());
    EXPECT_FALSE(ClaimShown(*target));
}

TEST_F(BotPick, TheClaimArrowShowsForAFewTenthsBeforeTheAnswer) {
    Level* level = BuildLevel(At(Ring({{HexCoord::Zero, PlayerId::Bot1}})));
    PlayerAgentBotVideo* bot = StartBot(*level, PlayerId::Bot1);
    const float frame = testing_support::kFrame;
    // The wait before the arrow may lie anywhere from 0.3 to 0.5 seconds, so several picks are
    // measured.
    for (int pick = 0; pick < 5; ++pick) {
        SCOPED_TRACE(pick);
        const Moment start = Moment::Now();
        const Answer answer = StartPick(*bot, *level);
        const Tile* claimed = nullptr;
        ASSERT_TRUE(RunUntil([&] {
            for (const Tile* t : level->Tiles())
                if (ClaimShown(*t)) claimed = t;
            return claimed != nullptr;
        }));
        const float shown = engine::Time::time() - start.time;
        EXPECT_GE(shown, 0.3f - 1e-4f);
        // The arrow is only noticed at the end of a frame, so it may seem up to one frame late;
        // 1e-4 covers rounding.
        EXPECT_LE(shown, 0.5f + frame + 1e-4f);
        EXPECT_FALSE(answer->has_value());
        ASSERT_TRUE(RunUntil([&] { return !ClaimShown(*claimed); }));
        EXPECT_NEAR(engine::Time::time() - start.time - shown, 0.4f, frame + 1e-4f);
        ASSERT_TRUE(RunUntil([&] { return answer->has_value(); }));
        EXPECT_EQ(**answer, claimed->Coord());
        const float total = engine::Time::time() - start.time;
        EXPECT_GE(total, 0.7f - 1e-4f);
        // The longest waits add up to 0.5 + 0.4 = 0.9 seconds, and each of the two may overrun by
        // a frame.
        EXPECT_LE(total, 0.9f + 2 * frame + 1e-4f);
    }
}

TEST_F(BotPick, Bot1FollowsTheMarkersOfTheFirstLevel) {
    Level* level = Instantiate("Levels/Level_01");
    PlayerAgentBotVideo* bot = StartBot(*level, PlayerId::Bot1);
    for (const HexCoord& expected : {HexCoord(2, -1, -1), HexCoord(1, 0, -1), HexCoord::Zero, HexCoord(-1, 1, 0)}) {
        const std::optional<HexCoord> picked = Pick(*bot, *level);
        ASSERT_EQ(picked, expected);
        // Each expected tile borders the one before it, so the tile has to change hands before the
        // next marker can be followed.
        TileAt(*level, expected)->SetOwner(bot);
    }
    EXPECT_EQ(level->GetComponentsInChildren<VideoBotMove>().size(), 0u) << "every marker is hidden";
    // Passing true includes inactive objects: the four markers are hidden, not destroyed.
    EXPECT_EQ(level->GetComponentsInChildren<VideoBotMove>(true).size(), 4u);
}

}  // namespace
}  // namespace flow_test
