/*
 * Checks how taps become the human agent's move and that no listener outlives the pick. A pick
 * listens to the level's input handler until a tap lands on a tile that borders the territory and
 * is not the human's own; that tap answers it and removes the listener. Some tests start a pick
 * directly on an agent, others let the director run the turn and wait for the border hint, which
 * tells them that the pick is under way. The last tests destroy the director or the level in the
 * middle of a pick and tap again.
 */
#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Flow/PlayerAgentHuman.h"
#include "tests/Scripts/Flow/FlowFixture.h"

namespace flow_test {
namespace {

using Quarn::Kolvane::PlayerAgentHuman;

// The human at the origin with Bot1 north of it, free tiles on the rest of the ring and one free
// tile beyond Bot1 that does not border the human.
class HumanPick : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        CreateManagers();
        Owners tiles = Ring({{HexCoord::Zero, PlayerId::Human}, {HexCoord::North, PlayerId::Bot1}});
        tiles.emplace_back(kBeyond, PlayerId::None);
        level = BuildLevel(At(tiles));
    }

    // An image of the user interface over the tile.
    void CoverWithInterface(const HexCoord& c) const {
        auto* canvas = engine::SceneObject::Create("Canvas")->AddComponent<engine::Canvas>();
        engine::SceneObject* cover = engine::SceneObject::Create("Cover", &canvas->gameObject());
        auto* rect = cover->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({60, 60});
        const glm::vec2 screen(engine::Camera::main()->WorldToScreenPoint(TileAt(*level, c)->transform().position()));
        // The anchored position is an offset, so the point (360, 640) is taken off the screen
        // position: a tile seen at (360, 640) gets the offset (0, 0).
        rect->SetAnchoredPosition(screen - glm::vec2(360, 640));
        cover->AddComponent<engine::Image>();
    }

    static inline const HexCoord kBeyond{0, -2, 2};
    Level* level = nullptr;
};

TEST_F(HumanPick, OnlyATapOnATileBorderingTheTerritoryThatTheHumanDoesNotOwnIsTaken) {
    CoverWithInterface(HexCoord::SouthEast);
    const struct {
        const char* tap;
        std::optional<HexCoord> tile;  // none: beside the board
        bool taken;
    } cases[] = {
        {"the human's own tile", HexCoord::Zero, false},
        {"a free tile that borders only Bot1", kBeyond, false},
        {"a tile under the user interface", HexCoord::SouthEast, false},
        {"beside the board", std::nullopt, false},
        {"a free tile on the border", HexCoord::NorthEast, true},
        {"Bot1's tile on the border", HexCoord::North, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tap);
        // Each case gets its own agent and pick, and the agent is destroyed at the end of the
        // case, so an unanswered pick is not carried into the next one.
        auto* human = AddAgent<PlayerAgentHuman>(*level, PlayerId::Human);
        const Answer answer = StartPick(*human, *level);
        if (c.tile) {
            TapTile(*level, *c.tile);
        } else {
            engine::ScriptedTaps::TapAt({4.f, 4.f});
            Step();
        }
        // A refused tap has to leave the answer empty, which differs from an answer of no move.
        EXPECT_EQ(*answer, c.taken ? c.tile : std::nullopt);
        engine::DestroyImmediate(&human->gameObject());
    }
}

TEST_F(HumanPick, TheFirstValidTapAnswersAndStopsTheListening) {
    auto* human = AddAgent<PlayerAgentHuman>(*level, PlayerId::Human);
    const Answer answer = StartPick(*human, *level);
    InputHandler* input = HumanInput(*level);
    EXPECT_EQ(input->TileSelected().ListenerCount(), 1u);
    TapTile(*level, HexCoord::NorthEast);
    ASSERT_TRUE(answer->has_value());
    EXPECT_EQ(input->TileSelected().ListenerCount(), 0u);
    // South is also a free border tile, so this tap would replace the answer if the pick were
    // still listening.
    TapTile(*level, HexCoord::South);
    EXPECT_EQ(**answer, HexCoord::NorthEast);
}

TEST_F(HumanPick, AHumanWithoutABorderTileHasNoMoveAndItsTurnEnds) {
    // Both tiles belong to the human, so no tile is left to take.
    Level* surrounded = BuildLevel(At({{HexCoord::Zero, PlayerId::Human}, {HexCoord::North, PlayerId::Human}}));
    auto* human = AddAgent<PlayerAgentHuman>(*surrounded, PlayerId::Human);
    const Answer answer = StartPick(*human, *surrounded);
    ASSERT_TRUE(answer->has_value()) << "at once";
    EXPECT_EQ(**answer, PlayerAgent::NoMove());

    Direct(surrounded)->StartGame();
    Step();
    // The second turn start proves that play went on; the record between the two starts has to be
    // an end.
    EXPECT_TRUE(RunUntil([&] { return recorder->Starts().size() == 2; }, 3.f));
    EXPECT_FALSE(recorder->records[1].start) << "the turn ended without a tap";
}

TEST_F(HumanPick, TheDirectorsEndLeavesNoListenerBehind) {
    GameDirector* director = Direct(level);
    Step();
    director->StartGame();
    ASSERT_TRUE(RunUntil([&] { return HintShown(*TileAt(*level, HexCoord::NorthEast)); }));
    InputHandler* input = HumanInput(*level);
    ASSERT_EQ(input->TileSelected().ListenerCount(), 1u);

    engine::Destroy(director);
    Step();
    TapTile(*level, HexCoord::NorthEast);  // reaches the listener of the pick that its flow's end drops
    Step();
    EXPECT_EQ(input->TileSelected().ListenerCount(), 0u);
    TapTile(*level, HexCoord::NorthEast);
    // Gives a move that was wrongly begun time to reach the tile before its owner is checked.
    RunFor(1.f);
    EXPECT_EQ(TileAt(*level, HexCoord::NorthEast)->OwnedBy(), PlayerId::None);
}

TEST_F(HumanPick, DestroyingTheLevelDuringThePickLeavesNothingThatTapsReach) {
    Direct(level)->StartGame();
    ASSERT_TRUE(RunUntil([&] { return HintShown(*TileAt(*level, HexCoord::NorthEast)); }));
    // Worked out while the tile still exists, because the level is gone by the time of the tap.
    const glm::vec2 screen(engine::Camera::main()->WorldToScreenPoint(TileAt(*level, HexCoord::NorthEast)->transform().position()));
    engine::Destroy(&level->gameObject());
    Step();
    // Captured only from here on, so the count covers the tap and the second after it, not the
    // destruction.
    engine::LogCapture log;
    engine::ScriptedTaps::TapAt(screen);
    RunFor(1.f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
}  // namespace flow_test
