// The castle: turn-start income for the human only, its colour under the fog, and the enemy look of
// a castle whose tile started as Bot1's.
#include <gtest/gtest.h>

#include "Base/Runtime/CentralBus.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Renderer.h"
#include "Scripts/TileEvents/TileEventCastle.h"
#include "tests/Scripts/TileEvents/FeatureFixture.h"

namespace {

using Quarn::Events::CentralBus;
using Quarn::Events::TurnEnd;
using Quarn::Events::TurnStart;
using Quarn::Kolvane::FogOfWar;
using Quarn::Kolvane::TileEventCastle;

constexpr engine::Color kWhite = engine::Color::White();

// Build must run before FogOver or Place is used, because it is what fills in `level`. The castle
// pointer it returns belongs to the scene, so a test that destroys the castle must not use that
// pointer afterwards.
class Castles : public feature_test::FeatureFixture {
protected:
    // A castle over the centre of a small board whose centre tile starts as `owner`'s.
    TileEventCastle* Build(bool useFogOfWar, PlayerId owner = PlayerId::None, bool startNow = true) {
        CreateGame(useFogOfWar);
        // The second tile gives the board a place for a castle whose tile did not start as Bot1's,
        // next to the one in the centre.
        level = BuildLevel(At({{HexCoord::Zero, owner}, {HexCoord::North, PlayerId::Human}}));
        TileEventCastle* castle = Place<TileEventCastle>("TileEvents/Castle", *level, HexCoord::Zero);
        // The castle attaches and sets itself up in its first frame. With `startNow` false the
        // caller can change the fog first and must then run that frame itself.
        if (startNow) Step();
        return castle;
    }
    static engine::SpriteRenderer& SpriteOf(const TileEventCastle& castle) {
        return *castle.GetComponentInChildren<engine::SpriteRenderer>();
    }
    // The first dereference opens the lookup result and the second the cell pointer stored in it,
    // so the coordinate must have a fog cell.
    FogOfWar& FogOver(const HexCoord& c) const { return **level->Fogs().Find(c); }
    // Start and end are raised back to back with no frame between them, so a check after this sees
    // what is left once the turn is over, not the look during it.
    static void Turn(PlayerId id) {
        CentralBus::Raise(TurnStart(Config(id)));
        CentralBus::Raise(TurnEnd(Config(id)));
    }

    board_test::Level* level = nullptr;
};

}  // namespace

TEST_F(Castles, EachHumanTurnStartFlies5GoldAnd2ScienceThatTheCountersCreditIconByIcon) {
    TileEventCastle* castle = Build(false);
    castle->OnTurnStarted(Config(PlayerId::Human));
    EXPECT_EQ(Balance(Gold()), 0) << "nothing is credited before the icons land";
    ASSERT_TRUE(RunUntilCounterDone("Gold") && RunUntilCounterDone("Science"));
    // Five separate changes of one gold, not one change of five, show that the credit arrives with
    // the icons.
    EXPECT_EQ(recorder->Deltas(Gold()), std::vector<int>(5, 1));
    EXPECT_EQ(recorder->Deltas(Science()), std::vector<int>(2, 1));

    for (PlayerId other : {PlayerId::Bot1, PlayerId::Bot2, PlayerId::None}) castle->OnTurnStarted(Config(other));
    RunFor(1.f);
    // The seven changes are the human's five gold and two science icons, so one more payment to
    // anyone would raise the count.
    EXPECT_EQ(recorder->changes.size(), 7u) << "computer players get no income";
    EXPECT_EQ(Balance(Gold()), 5);
    EXPECT_EQ(Balance(Science()), 2);
}

TEST_F(Castles, TakingItsTileWaits100MsOfGameTimeForAnyPlayerAndPaysNothing) {
    TileEventCastle* castle = Build(false);
    for (PlayerId id : {PlayerId::Human, PlayerId::Bot1}) {
        bool done = false;
        const float start = engine::Time::time();
        Start(castle, castle->OnAcquired(Config(id), level), done);
        ASSERT_TRUE(RunUntil([&] { return done; }));
        // The task can end only when a frame runs, so it may overshoot the 0.1 s by part of a
        // frame; the tolerance allows one and a half.
        EXPECT_NEAR(engine::Time::time() - start, 0.1f, 1.5f * testing_support::kFrame);
    }
    // Half a second more gives icons time to land, so a payment made by mistake would reach the
    // recorder.
    RunFor(0.5f);
    EXPECT_TRUE(recorder->changes.empty());
}

TEST_F(Castles, UnderThinningFogTheCastleTurnsTheGreyOfOneMinusTheFogAlpha) {
    TileEventCastle* castle = Build(true);
    const engine::Color start = SpriteOf(*castle).color();
    // The castle's own luminance serves as the fog alpha below, which puts the first call exactly
    // on the boundary where the colour is kept.
    const float startAlpha = engine::Luminance(start);
    // The later alpha of 0.25 has to be below the castle's luminance, or the castle would keep its
    // colour and the grey could not be checked.
    ASSERT_GT(startAlpha, 0.25f);
    castle->HandleFogAplhaChanged(startAlpha);
    EXPECT_EQ(SpriteOf(*castle).color(), start) << "as dense as the castle's luminance: unchanged";
    castle->HandleFogAplhaChanged(0.25f);
    // One minus the alpha of 0.25 gives 0.75 in the three colour channels, while the castle itself
    // stays opaque.
    EXPECT_EQ(SpriteOf(*castle).color(), (engine::Color{0.75f, 0.75f, 0.75f, 1.f}));
    FogOver(HexCoord::Zero).SetState(FogOfWar::State::Invisible);
    // No frame runs after SetState, so the new alpha has to reach the castle within that call.
    EXPECT_EQ(SpriteOf(*castle).color(), kWhite) << "follows its own cell's alpha changes";
}

TEST_F(Castles, ACastleReadsTheFogOverItWhenItStarts) {
    TileEventCastle* castle = Build(true, PlayerId::None, false);
    FogOver(HexCoord::Zero).SetState(FogOfWar::State::Semi);  // before the castle has started
    Step();
    // By the same one-minus-alpha rule, a grey of 0.5 stands for a half-dense cell. The state
    // changed before the castle was set up, so it has to read the present alpha at its start and
    // not just wait for the next change.
    EXPECT_EQ(SpriteOf(*castle).color(), (engine::Color{0.5f, 0.5f, 0.5f, 1.f}));
}

TEST_F(Castles, ABot1CastleLooksLikeTheEnemyDuringBot1sTurnsOnly) {
    TileEventCastle* castle = Build(true, PlayerId::Bot1);
    FogOver(HexCoord::Zero).SetState(FogOfWar::State::Full);
    // Taken after the cell is set to Full, so this is the colour the castle should return to when
    // Bot1's turn ends.
    const engine::Color start = SpriteOf(*castle).color();
    const auto* animator = castle->GetComponent<engine::Animator>();

    Turn(PlayerId::Human);
    Turn(PlayerId::Bot2);
    EXPECT_EQ(SpriteOf(*castle).color(), start) << "other players' turns change nothing";

    // Start and end are raised separately here instead of through Turn, so that the look in the
    // middle of the turn can be checked.
    CentralBus::Raise(TurnStart(Config(PlayerId::Bot1)));
    EXPECT_EQ(SpriteOf(*castle).color(), kWhite);
    EXPECT_TRUE(animator->GetBool("EnemyTurn"));
    CentralBus::Raise(TurnEnd(Config(PlayerId::Bot1)));
    EXPECT_FALSE(animator->GetBool("EnemyTurn"));
    EXPECT_EQ(SpriteOf(*castle).color(), start) << "back under its active fog cell";
}

TEST_F(Castles, ABot1CastleWithoutFogTurnsWhiteAtBot1sFirstTurnAndStaysSo) {
    TileEventCastle* castle = Build(false, PlayerId::Bot1);
    const engine::Color start = SpriteOf(*castle).color();
    EXPECT_NE(start, kWhite);
    castle->HandleFogAplhaChanged(0.f);  // no cell calls it; the colour rule still holds
    EXPECT_EQ(SpriteOf(*castle).color(), kWhite);
    // Puts the first colour back, so that the white checked next can come only from Bot1's turn
    // and not from the call above.
    castle->SetSpriteColor(start);
    Turn(PlayerId::Bot1);
    EXPECT_EQ(SpriteOf(*castle).color(), kWhite);
    Turn(PlayerId::Human);
    EXPECT_EQ(SpriteOf(*castle).color(), kWhite);
}

TEST_F(Castles, AClearedBot1CastleStaysWhiteAndOtherCastlesIgnoreTurns) {
    TileEventCastle* bot1 = Build(true, PlayerId::Bot1);
    TileEventCastle* human = Place<TileEventCastle>("TileEvents/Castle", *level, HexCoord::North);
    // The second castle was placed after Build ran its frame, so it needs a frame of its own to
    // start.
    Step();
    FogOver(HexCoord::Zero).SetState(FogOfWar::State::Invisible);
    FogOver(HexCoord::North).SetState(FogOfWar::State::Full);
    // Read after both cells have changed, so a difference later on can come only from the turn.
    const engine::Color humanColor = SpriteOf(*human).color();
    Turn(PlayerId::Bot1);
    EXPECT_EQ(SpriteOf(*bot1).color(), kWhite) << "its fog has cleared";
    EXPECT_EQ(SpriteOf(*human).color(), humanColor) << "a tile that did not start as Bot1's";
    EXPECT_FALSE(human->GetComponent<engine::Animator>()->GetBool("EnemyTurn"));
}

TEST_F(Castles, ADestroyedCastleLeavesItsFogCellAndTheTurnsAlone) {
    TileEventCastle* castle = Build(true, PlayerId::Bot1);
    FogOfWar& fog = FogOver(HexCoord::Zero);
    // Counted while the castle is still listening, so the drop by exactly one below is the
    // castle's own listener and others on the cell remain.
    const std::size_t fogListeners = fog.AlphaChanged.ListenerCount();
    engine::Destroy(&castle->gameObject());
    // A frame runs before the count is read, to let the destruction take effect.
    Step();
    EXPECT_EQ(fog.AlphaChanged.ListenerCount(), fogListeners - 1);
    fog.SetState(FogOfWar::State::Invisible);
    Turn(PlayerId::Bot1);  // nothing is left to call
}
