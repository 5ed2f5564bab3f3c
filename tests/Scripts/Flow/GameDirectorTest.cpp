/*
 * Plays a real director on small built levels and checks its turn loop from outside. The usual
 * path is to build a level, add the director, step one frame so that it starts, and call
 * StartGame; the fixture then taps hinted tiles for the human while the recorder collects
 * TurnStart and TurnEnd. Expectations read those records, the moments noted by features, tile
 * owners and captured log lines. The recorder sits outside the level and keeps its records when a
 * level is destroyed, so a test that plays several levels clears them in between.
 */
#include "Engine/Core/Log.h"
#include "tests/Scripts/Flow/FlowFixture.h"

namespace flow_test {
namespace {

using PlayerIds = std::vector<PlayerId>;

// The tiles in this order along one column, each owned tile followed by a free one.
std::vector<std::pair<HexCoord, PlayerId>> Column(const PlayerIds& owners) {
    // {Human, Bot1} gives (0,0,0) Human, (0,-1,1) free, (0,-2,2) Bot1, (0,-3,3) free. The free
    // tile after each owner gives that player a neighbour to take without a fight, and the
    // coordinates of a tile keep summing to zero.
    std::vector<std::pair<HexCoord, PlayerId>> tiles;
    int row = 0;
    for (const PlayerId owner : owners) {
        tiles.emplace_back(HexCoord(0, -row, row), owner);
        tiles.emplace_back(HexCoord(0, -row - 1, row + 1), PlayerId::None);
        row += 2;
    }
    return tiles;
}

class Director : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        CreateManagers(false, R"("fightTilePrefab": "Tiles/FightTile")");
    }

    // A level of real tiles with its director, started.
    GameDirector* DirectAndStart(Level* built) {
        // The member is set as well, because the tests reach the running level through it after
        // this call. The step gives the director the frame in which it starts; a StartGame before
        // that is only remembered.
        level = built;
        GameDirector* director = Direct(level);
        Step();
        return director;
    }

    Level* level = nullptr;
    engine::LogCapture log;
};

TEST_F(Director, TurnsGoToTheHumanThenToComputerPlayersByTheirFirstStartTile) {
    const struct {
        const char* name;
        // A function rather than a finished level, so that each level is built only when its case
        // runs and the one before it is gone.
        std::function<Level*()> build;
        // The first turns of the game, long enough to show the order wrapping round. In the second
        // case the human owns the last tile yet plays first, and Bot2 comes before Bot1 through
        // its first tile and gets one turn per round despite its two tiles.
        PlayerIds expected;
    } cases[] = {
        {"third level", [] { return Instantiate("Levels/Level_03"); },
         {PlayerId::Human, PlayerId::Bot1, PlayerId::Bot2, PlayerId::Human}},
        {"Bot2, Bot1, Bot2, Human", [this] { return BuildLevel(At(Column({PlayerId::Bot2, PlayerId::Bot1, PlayerId::Bot2, PlayerId::Human}))); },
         {PlayerId::Human, PlayerId::Bot2, PlayerId::Bot1, PlayerId::Human}},
        {"only the human", [this] { return BuildLevel(At(Column({PlayerId::Human}))); },
         {PlayerId::Human, PlayerId::Human, PlayerId::Human}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->records.clear();
        GameDirector* director = DirectAndStart(c.build());
        director->StartGame();
        // No frame passes between StartGame and this check, so the first TurnStart has to be
        // raised within the call itself.
        ASSERT_EQ(recorder->Starts(), PlayerIds{c.expected.front()}) << "the first turn starts with the play button";
        EXPECT_TRUE(PlayUntilTurnStarts(*level, *recorder, c.expected.size(), 30.f));
        EXPECT_EQ(recorder->Starts(), c.expected);
        // Destroyed at once, together with its director, so that no turn of this level lands among
        // the records of the next case.
        engine::DestroyImmediate(&level->gameObject());
    }
    // Counted once over all three cases, since the capture lives as long as the fixture.
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Exception), 0);
}

// Human tiles at the origin and north, a free ring around; a recording feature on both human tiles
// and on the free north-east tile.
class DirectorDelays : public Director, public ::testing::WithParamInterface<float> {};

TEST_P(DirectorDelays, EveryDelayOfTheTurnIsGameTime) {
    const float scale = GetParam();
    Level* built = BuildLevel(At(Ring({{HexCoord::Zero, PlayerId::Human}, {HexCoord::North, PlayerId::Human}})));
    RecordingFeature* home = AddFeature(*TileAt(*built, HexCoord::Zero));
    RecordingFeature* north = AddFeature(*TileAt(*built, HexCoord::North));
    RecordingFeature* taken = AddFeature(*TileAt(*built, HexCoord::NorthEast));
    GameDirector* director = DirectAndStart(built);
    // Set before StartGame so that the first measured wait already runs on the scaled clock. At
    // 0.5 a wait of 0.5 s game time takes 1 s unscaled; a wait kept on the unscaled clock would
    // cover only 0.25 s of game time and fail the lower bound.
    engine::Time::SetTimeScale(scale);

    director->StartGame();
    Moment hints;
    ASSERT_TRUE(RunUntil([&] { return HintShown(*TileAt(*level, HexCoord::NorthEast)); }));
    hints = Moment::Now();
    TapTile(*level, HexCoord::NorthEast);
    EXPECT_TRUE(HintedTiles(*level).empty()) << "hidden after the pick";
    // Stops as soon as the second turn starts, which leaves exactly start, end, start in the
    // records. The features act only later in a turn, so each has acted for one turn start so far.
    ASSERT_TRUE(PlayUntilTurnStarts(*level, *recorder, 2, 10.f));
    ASSERT_EQ(recorder->records.size(), 3u);
    ASSERT_EQ(home->turnStarts.size(), 1u);
    ASSERT_EQ(north->turnStarts.size(), 1u);
    ASSERT_EQ(taken->acquisitions.size(), 1u);

    // Each row measures between two observable moments. Nothing can be seen between the wait after
    // the last feature and the one before the move, so the third row checks their sum of 0.5 s.
    const struct {
        const char* wait;
        Moment from;
        Moment to;
        float seconds;
    } rows[] = {
        {"after TurnStart", recorder->records[0].at, home->turnStarts[0], 0.5f},
        {"after a feature", home->turnStarts[0], north->turnStarts[0], 0.4f},
        {"after the last feature, then before the move", north->turnStarts[0], hints, 0.4f + 0.1f},
        {"before TurnEnd", taken->acquisitions[0], recorder->records[1].at, 0.2f},
        {"after TurnEnd", recorder->records[1].at, recorder->records[2].at, 0.4f},
    };
    // Waits end on a frame, so a row may run late by one frame of game time, which at scale 0.5 is
    // half of kFrame.
    const float frame = scale * testing_support::kFrame;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.wait);
        const float gameTime = row.to.time - row.from.time;
        EXPECT_GE(gameTime, row.seconds - 1e-4f);
        EXPECT_LE(gameTime, row.seconds + frame + 1e-4f);
        EXPECT_NEAR(row.to.unscaledTime - row.from.unscaledTime, gameTime / scale, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(TimeScales, DirectorDelays, ::testing::Values(1.f, 0.5f));

TEST_F(Director, FeaturesActAtTheStartOfTheHumansTurnsOnly) {
    Level* built = BuildLevel(At(Column({PlayerId::Human, PlayerId::Bot1})));
    RecordingFeature* human = AddFeature(*TileAt(*built, HexCoord::Zero));
    RecordingFeature* bot = AddFeature(*TileAt(*built, HexCoord(0, -2, 2)));
    DirectAndStart(built)->StartGame();
    // The third start is the human's second turn, after Human and Bot1. Features act 0.5 s after
    // TurnStart, so the 0.6 s that follow are needed for the second call to arrive.
    ASSERT_TRUE(PlayUntilTurnStarts(*level, *recorder, 3, 20.f));
    RunFor(0.6f);
    EXPECT_EQ(human->turnStarts.size(), 2u);
    EXPECT_TRUE(bot->turnStarts.empty());
}

TEST_F(Director, AFailingFeatureIsLoggedAndTheTurnGoesOn) {
    Level* built = BuildLevel(At(Column({PlayerId::Human})));
    // One flag breaks two different hooks, depending on the tile: the feature on the human's own
    // tile throws at turn start, the one on the free tile throws when the human takes it.
    AddFeature(*TileAt(*built, HexCoord::Zero))->fail = true;
    AddFeature(*TileAt(*built, HexCoord::North))->fail = true;
    DirectAndStart(built)->StartGame();
    ASSERT_TRUE(RunUntil([&] { return HintShown(*TileAt(*level, HexCoord::North)); }));
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "the feature broke at turn start"), 1);
    TapTile(*level, HexCoord::North);
    // Ends on the second TurnStart, before the features of that turn act, so the first feature has
    // not failed again.
    ASSERT_TRUE(RunUntil([&] { return recorder->Starts().size() == 2; }));
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "the feature broke on acquisition"), 1);
    EXPECT_EQ(TileAt(*level, HexCoord::North)->OwnedBy(), PlayerId::Human);
    EXPECT_FALSE(recorder->records[1].start) << "the broken turn still ends";
}

// The level mode would end the level on LevelDone; without it the turn ends once the fight is over.
TEST_F(Director, AnAttackOnAnotherPlayersTileIsFoughtOutBeforeTheTurnEnds) {
    DirectAndStart(BuildLevel(At({{HexCoord::Zero, PlayerId::Human}, {HexCoord::North, PlayerId::Bot1}})))->StartGame();
    std::vector<PlayerId> winners;
    CentralBus::Subscribe<Quarn::Events::LevelDone>(CentralBus::Handler<Quarn::Events::LevelDone>::Owned(
        level, [&winners](Quarn::Events::LevelDone& r) { winners.push_back(r.winner); }));
    // The bot's tile is the only other one in the level, so the human can do nothing but attack
    // it.
    ASSERT_TRUE(RunUntil([&] { return HintShown(*TileAt(*level, HexCoord::North)); }));
    TapTile(*level, HexCoord::North);
    ASSERT_TRUE(RunUntil([&] { return recorder->Starts().size() == 2; }));
    EXPECT_EQ(winners, std::vector<PlayerId>{PlayerId::Bot1}) << "no unit on either side: the human side loses";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(TileAt(*level, HexCoord::North)->OwnedBy(), PlayerId::Bot1);
    // The inner parentheses keep the preprocessor from splitting the braced list into macro
    // arguments at its comma.
    EXPECT_EQ(recorder->Starts(), (PlayerIds{PlayerId::Human, PlayerId::Bot1}));
}

TEST_F(Director, AfterStopGameNoStateIsEntered) {
    GameDirector* director = DirectAndStart(BuildLevel(At(Column({PlayerId::Human}))));
    director->StartGame();
    ASSERT_TRUE(RunUntil([&] { return HintShown(*TileAt(*level, HexCoord::North)); }));
    // Stopped while the human's pick is still open, so the tap below answers a move that began
    // before the stop.
    director->StopGame();
    TapTile(*level, HexCoord::North);
    // Far longer than what is left of a turn: about 0.3 s for the move, 0.2 s before TurnEnd and
    // 0.4 s after it. A missing record is therefore not just a late one.
    RunFor(3.f);
    EXPECT_EQ(TileAt(*level, HexCoord::North)->OwnedBy(), PlayerId::Human) << "the move under way is finished";
    EXPECT_EQ(recorder->records.size(), 1u) << "no TurnEnd and no further TurnStart";
}

TEST_F(Director, APlayClickBeforeTheDirectorStartedPlaysOnceItHasItsPlayers) {
    level = BuildLevel(At(Column({PlayerId::Human, PlayerId::Bot1})));
    // Added without a step, so the click below reaches a director that has not started yet.
    GameDirector* director = Direct(level);
    director->StartGame();
    EXPECT_TRUE(recorder->records.empty());
    Step();
    EXPECT_EQ(recorder->Starts(), PlayerIds{PlayerId::Human});
    director->StartGame();
    EXPECT_EQ(recorder->records.size(), 1u) << "a second click does not start a second loop";
    EXPECT_TRUE(PlayUntilTurnStarts(*level, *recorder, 2, 10.f));
    EXPECT_EQ(recorder->Starts(), (PlayerIds{PlayerId::Human, PlayerId::Bot1}));

    // The first game is still running, and its next turn would otherwise show up in the records
    // that must stay empty.
    engine::DestroyImmediate(&level->gameObject());
    recorder->records.clear();
    GameDirector* stopped = Direct(BuildLevel(At(Column({PlayerId::Human}))));
    stopped->StartGame();
    stopped->StopGame();
    Step();
    EXPECT_TRUE(recorder->records.empty()) << "a stop before the start drops the click";
}

TEST_F(Director, WithoutAnyAgentPlayLogsAnErrorAndStartsNothing) {
    assets.Write("Test/EmptyPlayers", R"({"type": "PlayerDB", "playerConfigs": []})");
    // Swapped after the managers exist but before the director is added, so the director finds the
    // empty list when it starts.
    Main::Instance()->Variables()->PlayerDB = engine::AssetDatabase::Load<PlayerDB>("Test/EmptyPlayers");
    GameDirector* director = DirectAndStart(BuildLevel(At(Column({PlayerId::Human, PlayerId::Bot1}))));
    director->StartGame();
    Step(60);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "has no player"), 1);
    EXPECT_TRUE(recorder->records.empty());
}

TEST_F(Director, EveryScienceBalanceAtOrAboveTheCostAsksForTheTechUpOverlay) {
    DirectAndStart(BuildLevel(At(Column({PlayerId::Human}))));
    Quarn::Kolvane::EconomyManager* wallet = Quarn::Kolvane::EconomyManager::Instance();
    // The panel catalogue is empty, so each request for the overlay shows up as one more error in
    // the log. The count only grows, hence 1 and then 2 below.
    const auto asked = [&] { return log.Count(engine::LogLevel::Error, "TechUpOverlay does not exist in list"); };
    // The cost is 10, set by CreateManagers. Science goes 9, 10, 13 and then 3 after the spending:
    // 10 and 13 ask, 9 and 3 do not. StartGame is not needed for this.
    wallet->Add(wallet->Science(), 9);
    EXPECT_EQ(asked(), 0);
    wallet->Add(wallet->Science(), 1);
    EXPECT_EQ(asked(), 1);
    wallet->Add(wallet->Gold(), 50);
    EXPECT_EQ(asked(), 1) << "gold never asks";
    wallet->Add(wallet->Science(), 3);
    EXPECT_EQ(asked(), 2);
    wallet->TrySpend({wallet->Science(), 10}, false);
    EXPECT_EQ(asked(), 2) << "3 is below the cost";
}

// The list is JSON text pasted into the player asset. The name becomes part of the test's name,
// where GoogleTest accepts no spaces or punctuation.
struct PlayerListCase {
    const char* name;
    const char* playerList;
    PlayerIds expected;
};

// Built on FlowFixture and not on Director, whose SetUp creates the managers before a test could
// replace the player list.
class DirectorPlayerList : public FlowFixture, public ::testing::WithParamInterface<PlayerListCase> {};

TEST_P(DirectorPlayerList, PlayersWithoutADefinitionTakeNoTurn) {
    assets.Write("Players/PlayerDB", std::string(R"({"type": "PlayerDB", "playerConfigs": )") + GetParam().playerList + "}");
    CreateManagers();
    // Start tiles belong to all three players in both cases, so a missing turn can come only from
    // the player list. Without the human the bots follow in tile order; without Bot1 the human
    // still goes first.
    Level* level = BuildLevel(At(Column({PlayerId::Bot1, PlayerId::Human, PlayerId::Bot2})));
    Direct(level);
    Step();
    level->GetComponent<GameDirector>()->StartGame();
    EXPECT_TRUE(PlayUntilTurnStarts(*level, *recorder, GetParam().expected.size(), 30.f));
    EXPECT_EQ(recorder->Starts(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DirectorPlayerList,
    ::testing::Values(PlayerListCase{"NoHuman", R"(["Players/Bot1", "Players/Bot2"])",
                                     {PlayerId::Bot1, PlayerId::Bot2, PlayerId::Bot1}},
                      PlayerListCase{"NoBot1", R"(["Players/Human", "Players/Bot2"])",
                                     {PlayerId::Human, PlayerId::Bot2, PlayerId::Human}}),
    [](const ::testing::TestParamInfo<PlayerListCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace flow_test
