// The mine's payments and log lines, and the rules every feature's payment follows: nothing for an
// empty amount, and the wallet credited at once when no counter takes the icons.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Render/Renderer.h"
#include "Scripts/TileEvents/TileEventMine.h"
#include "tests/Scripts/TileEvents/FeatureFixture.h"

namespace {

using economy_test::CounterOn;
using economy_test::CurrencyCounterNew;
using Quarn::Kolvane::TileEventMine;

// Build must come first in each test, since Acquire passes on the `level` it sets.
class Mines : public feature_test::FeatureFixture {
protected:
    // A mine of the given amounts over the centre of a small board.
    TileEventMine* Build(int goldOnAcquire, int goldOnTurnStart, bool withPanel = true) {
        CreateGame(false, withPanel);
        // The template is written here, before Place loads it by the same name, so that each test
        // can choose its own amounts. Its "sprite" field names the child that carries the
        // renderer.
        assets.Write("Test/Mine", R"({"name": "Mine", "components": [{"type": "Quarn.Kolvane.TileEventMine",
            "sprite": "Sprite", "goldOnAcquire": )" + std::to_string(goldOnAcquire) + R"(, "goldOnTurnStart": )" +
                                      std::to_string(goldOnTurnStart) + R"(}], "children": [{"name": "Sprite",
            "components": [{"type": "engine.SpriteRenderer", "sprite": "Sprites/Features#mine"}]}]})");
        level = BuildLevel(At({{HexCoord::Zero, PlayerId::None}}));
        TileEventMine* mine = Place<TileEventMine>("Test/Mine", *level, HexCoord::Zero);
        Step();
        return mine;
    }
    // Takes the mine's tile for the player; the task is done at once.
    void Acquire(TileEventMine& mine, PlayerId id) {
        bool done = false;
        Start(&mine, mine.OnAcquired(Config(id), level), done);
        // No frame runs between starting the task and this check, so OnAcquired has to finish
        // without waiting.
        EXPECT_TRUE(done) << "the move does not wait for the icons";
    }

    board_test::Level* level = nullptr;
};

}  // namespace

TEST_F(Mines, TheHumanTakingTheMineGetsItsAcquireGoldAndAComputerPlayerOnlyALogLine) {
    TileEventMine* mine = Build(7, 3);
    // Created after Build, so that messages from setting up the game are not counted.
    engine::LogCapture log;
    // Bot1 goes first and the recorder is not cleared, so gold paid to it would show up beside the
    // human's seven changes below.
    Acquire(*mine, PlayerId::Bot1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "MINE acquired by: Bot1"), 1);
    Acquire(*mine, PlayerId::Human);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "MINE acquired by: Human"), 1);
    ASSERT_TRUE(RunUntilCounterDone("Gold"));
    EXPECT_EQ(recorder->Deltas(Gold()), std::vector<int>(7, 1)) << "seven icons of one gold";
}

TEST_F(Mines, EachHumanTurnStartLogsBlinksAndPaysTheTurnGold) {
    TileEventMine* mine = Build(7, 3);
    engine::LogCapture log;
    mine->OnTurnStarted(Config(PlayerId::Bot2));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "MINE turn started for: Bot2"), 1);
    mine->OnTurnStarted(Config(PlayerId::Human));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "MINE turn started for: Human"), 1);
    // Checked before any frame runs, because the blink is short and would be over by the time the
    // icons have landed.
    EXPECT_TRUE(mine->GetComponentInChildren<engine::SpriteRenderer>()->material().IsKeywordEnabled("GREYSCALE_ON"));
    ASSERT_TRUE(RunUntilCounterDone("Gold"));
    // Just the turn gold of 3: OnAcquired is not called in this test, so the 7 stays unpaid.
    EXPECT_EQ(Balance(Gold()), 3);
    EXPECT_EQ(recorder->changes.size(), 3u) << "Bot2's turn start paid nothing";
}

TEST_F(Mines, AnEmptyPaymentPaysNothingAndLeavesTheCounterCompleted) {
    // Zero for taking the tile and a negative amount for the turn start, so both kinds of empty
    // payment are covered.
    TileEventMine* mine = Build(0, -4);
    CurrencyCounterNew* gold = CounterOn(*panel, "Gold");
    // Announcing icons clears Completed, so setting it by hand first makes a wrongly announced
    // payment visible: with no icon to land, the flag would stay false.
    gold->SetCompleted(true);
    Acquire(*mine, PlayerId::Human);
    mine->OnTurnStarted(Config(PlayerId::Human));
    // Long enough for stray icons to land before the wallet is checked.
    RunFor(1.f);
    EXPECT_TRUE(gold->Completed()) << "nothing waiting on the counter hangs";
    EXPECT_TRUE(recorder->changes.empty());
    EXPECT_EQ(Balance(Gold()), 0);
}

TEST_F(Mines, WithoutACounterTheGoldGoesToTheWalletAtOnceWithAWarning) {
    // Without the panel `panel` stays null, so this test must not look up counters or wait for one
    // to complete.
    TileEventMine* mine = Build(6, 2, false);
    engine::LogCapture log;
    Acquire(*mine, PlayerId::Human);
    // A single change of 6, where six icons would have given six changes of 1. It is read without
    // running a frame, so the credit has to happen inside the task.
    EXPECT_EQ(recorder->Deltas(Gold()), (std::vector<int>{6})) << "one WalletChanged, before the task returns";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no in-game counter of Gold"), 1);
    EXPECT_EQ(Balance(Gold()), 6);
}
