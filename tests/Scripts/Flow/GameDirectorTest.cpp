#include "Engine/Core/Log.h"
#include "tests/Scripts/Flow/FlowFixture.h"

namespace flow_test {
namespace {

using PlayerIds = std::vector<PlayerId>;

// The tiles in this order along one column, each owned tile followed by a free one.
std::vector<std::pair<HexCoord, PlayerId>> Column(const PlayerIds& owners) {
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
        CreateManagers();
    }

    // A level of real tiles with its director, started.
    GameDirector* DirectAndStart(Level* built) {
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
        std::function<Level*()> build;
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
        ASSERT_EQ(recorder->Starts(), PlayerIds{c.expected.front()}) << "the first turn starts with the play button";
        EXPECT_TRUE(PlayUntilTurnStarts(*level, *recorder, c.expected.size(), 30.f));
        EXPECT_EQ(recorder->Starts(), c.expected);
        engine::DestroyImmediate(&level->gameObject());
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Exception), 0);
}

struct PlayerListCase {
    const char* name;
    const char* playerList;
    PlayerIds expected;
};

class DirectorPlayerList : public FlowFixture, public ::testing::WithParamInterface<PlayerListCase> {};

TEST_P(DirectorPlayerList, PlayersWithoutADefinitionTakeNoTurn) {
    assets.Write("Players/PlayerDB", std::string(R"({"type": "PlayerDB", "playerConfigs": )") + GetParam().playerList + "}");
    CreateManagers();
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
