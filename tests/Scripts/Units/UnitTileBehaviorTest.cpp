/*
 * Checks when an idle unit takes a short walk on its tile and how it walks back after a fight, by
 * watching the agent's destination and the time NextMovementTime reports. Each test gets a fresh
 * board of two tiles, one owned by Human and one by nobody. A walk counts as started once the
 * destination changes, so that it starts and where it leads are checked apart.
 */
#include <limits>

#include "Engine/Physics/Collider.h"

#include "tests/Scripts/Units/UnitFixture.h"

namespace units_test {
namespace {

// What NextMovementTime returns while no wander is pending. Infinity equals itself, so EXPECT_EQ
// needs no tolerance.
constexpr float kNever = std::numeric_limits<float>::infinity();
constexpr glm::vec3 kHome{0.f, 0.f, 0.f};
constexpr glm::vec3 kNeighbour{1.5f, 0.f, 0.8f};

class UnitTileBehaviorTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        level = BuildLevel({{kHome, PlayerId::Human}, {kNeighbour, PlayerId::None}});
    }

    // Runs until the agent has a destination other than where it stood; the time it took, or -1.
    static float TimeToFirstWalk(const Unit& unit, float maxSeconds) {
        const float start = engine::Time::time();
        // Sampled at the call, so a walk ordered earlier does not count, only a new target.
        const glm::vec3 before = unit.Agent()->destination();
        if (!RunUntil([&] { return unit.Agent()->destination() != before; }, maxSeconds)) return -1.f;
        return engine::Time::time() - start;
    }
};

TEST_F(UnitTileBehaviorTest, AUnitThatGetsItsOwnerOnItsOwnersTileWandersOnceBetween8And15Seconds) {
    engine::Time::SetTimeScale(0.5f);
    // The unit stands 0.1 from the centre and the target lies 0.25 to 0.4 from it, so the
    // destination shifts by at least 0.15 and the change cannot be missed.
    const Unit& unit = *Spawn("Units/Sword", kHome + glm::vec3(0.1f, 0.f, 0.f));
    const float armed = TileBehavior(unit).NextMovementTime() - engine::Time::time();
    EXPECT_GE(armed, 8.f - 0.02f);
    EXPECT_LE(armed, 15.f);
    // At half speed the longest delay, 15 s of game time, takes 30 s of frames; the limit of 40
    // leaves room for it.
    const float took = TimeToFirstWalk(unit, 40.f) ;
    EXPECT_NEAR(took, armed, 0.02f) << "game time: the slowed clock delays it";
    EXPECT_EQ(TileBehavior(unit).NextMovementTime(), kNever);
    EXPECT_EQ(unit.Agent()->speed(), UnitTileBehavior::IdleMoveSpeed);
    EXPECT_EQ(unit.Agent()->acceleration(), UnitTileBehavior::IdleAcceleration);
    EXPECT_EQ(AnimatorState(unit), "Walk");
    EXPECT_TRUE(unit.FxMove()->activeSelf());
    const float offset = FlatDistance(unit.Agent()->destination(), kHome);
    EXPECT_GE(offset, 0.25f - 1e-4f);
    EXPECT_LE(offset, 0.4f + 1e-4f);
    EXPECT_EQ(TimeToFirstWalk(unit, 20.f), -1.f) << "one wander only";
}

TEST_F(UnitTileBehaviorTest, UnitsThatGotNoOwnerOnTheirOwnersTileNeverWander) {
    const glm::vec3 offBoard(20.f, 0.f, 20.f);
    Unit* neutral = Spawn("Units/Sword", kNeighbour);
    Unit* made = Spawn("Units/Sword", offBoard);
    made->TrySetOwner(PlayerId::Human);
    for (const Unit* unit : {neutral, made}) {
        EXPECT_EQ(TileBehavior(*unit).NextMovementTime(), kNever);
        // 16 s outlasts the longest delay of 15 s, so a pending wander would have shown.
        EXPECT_EQ(TimeToFirstWalk(*unit, 16.f), -1.f);
    }
}

TEST_F(UnitTileBehaviorTest, AWanderThatFindsNoTileStandsStill) {
    Unit& unit = *Spawn("Units/Sword", kHome + glm::vec3(0.1f, 0.f, 0.f));
    // Half a second, well before the earliest wander at 8 s, so the collider goes off while the
    // wander is still pending.
    Step(30);
    const glm::vec3 standing = unit.transform().position();
    TileAt(*level, HexCoord::Zero)->GetComponent<engine::Collider>()->SetEnabled(false);
    EXPECT_EQ(TimeToFirstWalk(unit, 16.f), -1.f);
    EXPECT_EQ(TileBehavior(unit).NextMovementTime(), kNever) << "the wander came and went";
    EXPECT_FALSE(unit.Agent()->hasPath());
    EXPECT_LT(glm::distance(unit.transform().position(), standing), 1e-4f);
}

TEST_F(UnitTileBehaviorTest, AfterAFightAUnitWalksBackToTheTileItStoodOnAndNeverWandersAgain) {
    Unit& unit = *Spawn("Units/Sword", kHome);
    EnterFight();
    unit.Agent()->Warp(kNeighbour);
    // The home tile changes hands before the fight ends, which shows that the way back depends on
    // where the unit stood and not on who owns the tile now.
    TileAt(*level, HexCoord::Zero)->SetOwner(Agent(PlayerId::Bot1));
    CentralBus::Raise(Quarn::Events::CombatEnd{});
    Step();
    EXPECT_EQ(unit.Agent()->speed(), UnitTileBehavior::PostCombatMoveSpeed);
    EXPECT_EQ(unit.Agent()->acceleration(), UnitTileBehavior::PostCombatAcceleration);
    EXPECT_EQ(unit.Agent()->stoppingDistance(), 0.15f);
    EXPECT_FALSE(unit.FxMove()->activeSelf());
    const float offset = FlatDistance(unit.Agent()->destination(), kHome);
    EXPECT_GE(offset, 0.25f - 1e-4f);
    EXPECT_LE(offset, 0.4f + 1e-4f);
    EXPECT_EQ(TileBehavior(unit).NextMovementTime(), kNever);
    EXPECT_TRUE(RunUntil([&] { return FlatDistance(unit.transform().position(), kHome) < 0.5f; }, 3.f));
}

}  // namespace
}  // namespace units_test
